"""The threads' stacks as LLDB unwinds them from the dump, with the images and program databases
of a folder: LLDB finds a module's image by its name in its search path and its program database
beside the image, by the name the image records."""

import os
from dataclasses import dataclass, field
from typing import Dict, List, Optional, Tuple

import lldb

# A damaged stack must not make a walk endless.
FRAME_LIMIT = 256


class LldbError(Exception):
    """LLDB could not open the dump."""


@dataclass
class Frame:
    pc: int
    function: Optional[str] = None
    function_offset: int = 0
    source: Optional[str] = None
    line: int = 0
    parameters: List[Tuple[str, str]] = field(default_factory=list)


CHARACTER_TYPES = {lldb.eBasicTypeChar, lldb.eBasicTypeSignedChar, lldb.eBasicTypeUnsignedChar,
                   lldb.eBasicTypeWChar, lldb.eBasicTypeChar16}
TEXT_LIMIT = 80


def _read(target: lldb.SBTarget, address: int, size: int) -> bytes:
    """Memory as the process had it: constant data from its image (a minidump keeps the stacks,
    not the images' sections, and LLDB reads what the dump lacks as nothing), the rest from the
    dump."""
    place = target.ResolveLoadAddress(address)
    section = place.GetSection()
    error = lldb.SBError()
    if section.IsValid() and not section.GetPermissions() & lldb.ePermissionsWritable:
        data = section.GetSectionData(place.GetOffset(), size)
        read = data.ReadRawData(error, 0, data.GetByteSize()) if data.IsValid() else None
        if read:
            return read
    read = target.GetProcess().ReadMemory(address, size, error)
    return read if error.Success() and read else b""


def _text(target: lldb.SBTarget, value: lldb.SBValue) -> Optional[str]:
    """The text a character pointer points to, quoted; None for other values. LLDB shows
    memory that the dump lacks as an empty text: that is said instead."""
    if not value.GetType().IsPointerType():
        return None
    character = value.GetType().GetPointeeType().GetCanonicalType()
    width = character.GetByteSize()
    if character.GetBasicType() not in CHARACTER_TYPES or width not in (1, 2):
        return None
    data = _read(target, value.GetValueAsUnsigned(), TEXT_LIMIT * width)
    if not data:
        return "(text not in the dump)"
    data = data[:len(data) - len(data) % width]
    end = next((at for at in range(0, len(data), width) if not any(data[at:at + width])), None)
    if end is None and len(data) < TEXT_LIMIT * width:
        return "(text cut short by the dump)"
    text = data[:end].decode("latin-1" if width == 1 else "utf-16-le", "replace")
    return f"\"{text}\"" + ("..." if end is None else "")


def _value_text(target: lldb.SBTarget, value: lldb.SBValue) -> str:
    number = value.GetValue()
    described = _text(target, value) or value.GetSummary()
    if number and described:
        return f"{number} {described}"
    if number or described:
        return number or described
    if not value.IsValid() or value.GetError().Fail():
        return "(unreadable)"
    return "{...}"


def _frame(target: lldb.SBTarget, frame: lldb.SBFrame, with_parameters: bool) -> Frame:
    result = Frame(frame.GetPC())
    # Names come from program databases only: a stripped image's other symbols are its
    # exports, which LLDB stretches over the code up to the next export, whatever it is.
    function = frame.GetFunction()
    if function.IsValid():
        result.function = function.GetDisplayName() or function.GetName()
        result.function_offset = result.pc - function.GetStartAddress().GetLoadAddress(target)
    line = frame.GetLineEntry()
    if line.IsValid() and line.GetLine():
        result.source = line.GetFileSpec().fullpath
        result.line = line.GetLine()
    if with_parameters and function.IsValid():
        # Arguments only, in scope at the frame's address.
        for value in frame.GetVariables(True, False, False, True):
            result.parameters.append((value.GetName() or "(unnamed)", _value_text(target, value)))
    return result


class DumpStacks:
    """The dump opened in LLDB; `folder` holds the images and databases found for it."""

    def __init__(self, dump_path: str, folder: str):
        self.debugger = lldb.SBDebugger.Create(False)
        self.debugger.SetAsync(False)
        # LLDB looks for a module's image in the search path and in the working folder: only
        # the files found by their keys may answer.
        self.debugger.SetInternalVariable("target.exec-search-paths", folder,
                                          self.debugger.GetInstanceName())
        dump = os.path.abspath(dump_path)
        previous = os.getcwd()
        os.chdir(folder)
        try:
            self.target = self.debugger.CreateTarget(None)
            error = lldb.SBError()
            self.process = self.target.LoadCore(dump, error)
        finally:
            os.chdir(previous)
        if not self.process.IsValid():
            raise LldbError(f"LLDB cannot read {dump_path}: {error.GetCString() or 'no reason'}")

    def stack(self, thread_id: int, with_parameters: bool) -> List[Frame]:
        thread = self.process.GetThreadByID(thread_id)
        if not thread.IsValid():
            return []
        return [_frame(self.target, thread.GetFrameAtIndex(index), with_parameters)
                for index in range(min(thread.GetNumFrames(), FRAME_LIMIT))]

    def registers(self, thread_id: int) -> Dict[str, int]:
        """The general registers of the thread's innermost frame."""
        thread = self.process.GetThreadByID(thread_id)
        frame = thread.GetFrameAtIndex(0)
        registers = {}
        for group in frame.GetRegisters():
            if "general" in (group.GetName() or "").lower():
                for register in group:
                    registers[register.GetName()] = register.GetValueAsUnsigned()
        return registers

    def close(self):
        lldb.SBDebugger.Destroy(self.debugger)
