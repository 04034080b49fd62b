"""The printed report: the crash, the crashed thread's stack in full, every other thread's stack
in short, and the module list with what the stores held of each module."""

from typing import Callable, List, Optional

from exception_names import ACCESS_KINDS, exception_name
from lldb_stacks import DumpStacks, Frame
from minidump import Minidump
from module_symbols import ModuleSymbols

ACCESS_VIOLATION = 0xC0000005
REGISTERS = {
    "x86": ["eip", "esp", "ebp", "eax", "ebx", "ecx", "edx", "esi", "edi"],
    "amd64": ["rip", "rsp", "rbp", "rax", "rbx", "rcx", "rdx", "rsi", "rdi",
              "r8", "r9", "r10", "r11", "r12", "r13", "r14", "r15"],
}
# Registers shown a line: as many as fit in a hundred columns.
REGISTERS_PER_LINE = {"x86": 4, "amd64": 3}
INDENT = "       "


class Report:
    def __init__(self, dump: Minidump, symbols: List[ModuleSymbols], stacks: DumpStacks,
                 write: Callable[[str], None]):
        self.dump = dump
        self.symbols = symbols
        self.stacks = stacks
        self.write = write
        self.width = 8 if dump.architecture == "x86" else 16

    def address(self, value: int) -> str:
        return f"0x{value:0{self.width}x}"

    def place(self, pc: int) -> str:
        """module + offset."""
        module = self.dump.module_at(pc)
        if module is None:
            return f"{self.address(pc)} (in no module)"
        return f"{module.name} + 0x{pc - module.base:x}"

    @staticmethod
    def function(frame: Frame) -> str:
        """function + offset [source : line]."""
        text = f"{frame.function} + 0x{frame.function_offset:x}"
        if frame.source:
            text += f" [{frame.source} : {frame.line}]"
        return text

    def frame_text(self, frame: Frame) -> str:
        module = self.dump.module_at(frame.pc)
        if module is None or not frame.function:
            return self.place(frame.pc)
        return f"{module.name}!{self.function(frame)}"

    def print_all(self):
        self.print_missing_version()
        self.print_crash()
        self.print_threads()
        self.print_modules()

    def print_missing_version(self):
        """Without the program's own image no frame of ours can be named: the symbols given are
        those of another version or build. The dump lists the program first."""
        main = self.symbols[0] if self.symbols else None
        if main is not None and main.image_store is None:
            self.write(f"The symbols given are not those of this dump: no store has "
                       f"{main.module.name} {main.image_key} (another version or build?).")
            self.write("")

    def print_crash(self):
        crash = self.dump.exception
        if crash is None:
            self.write("No exception recorded: the dump was written without a crash.")
            self.write("")
            return
        self.write(f"Crash reason:  {exception_name(crash.code)} (0x{crash.code:08X})")
        if crash.code == ACCESS_VIOLATION and len(crash.parameters) >= 2:
            kind = ACCESS_KINDS.get(crash.parameters[0], "accessing")
            self.write(f"Crash access:  {kind} {self.address(crash.parameters[1])}")
        self.write(f"Crash address: {self.place(crash.address)}")
        stack = self.stacks.stack(crash.thread_id, with_parameters=False)
        if stack and stack[0].function:
            self.write(f"               {self.function(stack[0])}")
        self.write(f"Crash thread:  {self.thread_number(crash.thread_id)} "
                   f"(id 0x{crash.thread_id:x})")
        self.write("")

    def thread_number(self, thread_id: int) -> int:
        ids = [thread.thread_id for thread in self.dump.threads]
        return ids.index(thread_id) if thread_id in ids else -1

    def print_threads(self):
        crashed = self.dump.exception.thread_id if self.dump.exception else None
        if crashed is not None:
            self.print_thread(crashed, full=True)
        for thread in self.dump.threads:
            if thread.thread_id == crashed:
                continue
            if crashed is not None and self.has_crash_registers(thread.thread_id, crashed):
                self.write(f"Thread {self.thread_number(thread.thread_id)}, "
                           f"id 0x{thread.thread_id:x}")
                self.write(f"{INDENT}(the dump gives it the registers of the crash: Wine's "
                           f"minidump writer does so for the thread that wrote the dump)")
                self.write("")
            else:
                self.print_thread(thread.thread_id, full=False)

    def has_crash_registers(self, thread_id: int, crashed: int) -> bool:
        registers = self.stacks.registers(thread_id)
        return bool(registers) and registers == self.stacks.registers(crashed)

    def print_thread(self, thread_id: int, full: bool):
        """The crashed thread with registers and parameters; the others a line a frame."""
        mark = " (crashed)" if full else ""
        self.write(f"Thread {self.thread_number(thread_id)}{mark}, id 0x{thread_id:x}")
        stack = self.stacks.stack(thread_id, with_parameters=full)
        if not stack:
            self.write(f"{INDENT}(LLDB gives no frames for this thread)")
        for index, frame in enumerate(stack):
            self.write(f"{index:3}  {self.frame_text(frame)}")
            if full and index == 0:
                self.print_registers(thread_id)
            for name, value in frame.parameters:
                self.write(f"{INDENT}{name} = {value}")
        self.write("")

    def print_registers(self, thread_id: int):
        registers = self.stacks.registers(thread_id)
        names = [name for name in REGISTERS[self.dump.architecture] if name in registers]
        per_line = REGISTERS_PER_LINE[self.dump.architecture]
        for start in range(0, len(names), per_line):
            self.write(INDENT + "  ".join(f"{name} = {self.address(registers[name])}"
                                          for name in names[start:start + per_line]))

    def print_modules(self):
        self.write("Loaded modules:")
        for found in self.symbols:
            module = found.module
            span = f"{self.address(module.base)} - {self.address(module.base + module.size - 1)}"
            self.write(f"  {span}  {module.name}  {found.version or '(version unknown)'}")
            image = f"image {module.name}/{found.image_key} {self.where(found.image_store)}"
            if found.problem:
                image += f" ({found.problem})"
            if found.codeview:
                database = (f"symbols {found.database_name}/{found.codeview.store_key} "
                            f"{self.where(found.database_store)}")
            elif found.image_store:
                database = "the image names no program database"
            else:
                database = "no symbols"
            self.write(f"      {image}; {database}")

    @staticmethod
    def where(store: Optional[str]) -> str:
        return f"found in {store}" if store else "not in the stores"
