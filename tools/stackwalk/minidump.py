"""What a minidump records of the crash: its header and stream directory, the modules with the
keys a symbol store files them under, the exception and the threads. Read only as far as the
keys and the report need; LLDB reads the dump again for the stacks."""

import struct
from dataclasses import dataclass
from typing import List, Optional

from codeview import CodeView, parse_codeview

SIGNATURE = b"MDMP"
HEADER = struct.Struct("<4sIIIIIQ")
DIRECTORY_ENTRY = struct.Struct("<III")
LOCATION = struct.Struct("<II")  # size, then offset in the file

THREAD_LIST_STREAM = 3
MODULE_LIST_STREAM = 4
MEMORY_LIST_STREAM = 5
EXCEPTION_STREAM = 6
SYSTEM_INFO_STREAM = 7
MEMORY64_LIST_STREAM = 9

# MINIDUMP_MODULE: base, size in memory, checksum, time stamp, name, the fixed file information
# (13 words), the CodeView and miscellaneous records, and two reserved quadwords.
MODULE = struct.Struct("<QIIII52sIIIIQQ")
# MINIDUMP_THREAD: id, suspend count, priority class, priority, TEB, the stack (start, then its
# location) and the context's location.
THREAD = struct.Struct("<IIIIQQIIII")
# MINIDUMP_EXCEPTION_STREAM: the thread, alignment, then the record: code, flags, nested record,
# address, parameter count, alignment, fifteen parameters; then the context's location.
EXCEPTION = struct.Struct("<IIIIQQII15QII")
MEMORY_DESCRIPTOR = struct.Struct("<QII")
MEMORY64_DESCRIPTOR = struct.Struct("<QQ")

STREAM_NAMES = {THREAD_LIST_STREAM: "the thread list", MODULE_LIST_STREAM: "the module list",
                MEMORY_LIST_STREAM: "the memory list", EXCEPTION_STREAM: "the exception",
                SYSTEM_INFO_STREAM: "the system information",
                MEMORY64_LIST_STREAM: "the memory list"}

PROCESSOR_X86 = 0
PROCESSOR_AMD64 = 9
ARCHITECTURES = {PROCESSOR_X86: "x86", PROCESSOR_AMD64: "amd64"}


class DumpError(Exception):
    """The file is no minidump, or not a whole one."""


@dataclass
class Module:
    path: str
    base: int
    size: int
    time_stamp: int
    codeview: Optional[CodeView]

    @property
    def name(self) -> str:
        return self.path.replace("\\", "/").rsplit("/", 1)[-1]


@dataclass
class Thread:
    thread_id: int


@dataclass
class Crash:
    thread_id: int
    code: int
    address: int
    parameters: List[int]


@dataclass
class Minidump:
    architecture: str
    modules: List[Module]
    threads: List[Thread]
    exception: Optional[Crash]

    def module_at(self, address: int) -> Optional[Module]:
        for module in self.modules:
            if module.base <= address < module.base + module.size:
                return module
        return None


class _Reader:
    def __init__(self, data: bytes, path: str):
        self.data = data
        self.path = path

    def unpack(self, layout: struct.Struct, offset: int, what: str):
        self.require(offset, layout.size, what)
        return layout.unpack_from(self.data, offset)

    def require(self, offset: int, size: int, what: str):
        if offset + size > len(self.data):
            raise DumpError(
                f"{self.path} is cut short: {what} at byte {offset} needs {size} bytes, "
                f"the file has {len(self.data)}")

    def text(self, offset: int, what: str) -> str:
        (length,) = self.unpack(struct.Struct("<I"), offset, what)
        self.require(offset + 4, length, what)
        return self.data[offset + 4:offset + 4 + length].decode("utf-16-le", "replace")


def _codeview(reader: _Reader, size: int, offset: int, module: str) -> Optional[CodeView]:
    if size == 0:
        return None
    reader.require(offset, size, f"the CodeView record of {module}")
    return parse_codeview(reader.data[offset:offset + size])


def _modules(reader: _Reader, offset: int) -> List[Module]:
    (count,) = reader.unpack(struct.Struct("<I"), offset, "the module list")
    modules = []
    for index in range(count):
        (base, size, _checksum, time_stamp, name_at, _version, cv_size, cv_at, _misc_size,
         _misc_at, _reserved0, _reserved1) = reader.unpack(
             MODULE, offset + 4 + index * MODULE.size, "the module list")
        path = reader.text(name_at, "a module's name")
        modules.append(Module(path, base, size, time_stamp,
                              _codeview(reader, cv_size, cv_at, path)))
    return modules


def _threads(reader: _Reader, offset: int) -> List[Thread]:
    (count,) = reader.unpack(struct.Struct("<I"), offset, "the thread list")
    threads = []
    for index in range(count):
        (thread_id, _suspended, _class, _priority, _teb, _stack_start, stack_size, stack_at,
         context_size, context_at) = reader.unpack(THREAD, offset + 4 + index * THREAD.size,
                                                   "the thread list")
        reader.require(stack_at, stack_size, f"the stack of thread {thread_id}")
        reader.require(context_at, context_size, f"the registers of thread {thread_id}")
        threads.append(Thread(thread_id))
    return threads


def _exception(reader: _Reader, offset: int) -> Crash:
    fields = reader.unpack(EXCEPTION, offset, "the exception")
    thread_id, code, address, count = fields[0], fields[2], fields[5], fields[6]
    parameters = list(fields[8:8 + min(count, 15)])
    context_size, context_at = fields[23], fields[24]
    reader.require(context_at, context_size, "the registers at the exception")
    return Crash(thread_id, code, address, parameters)


def _check_memory(reader: _Reader, stream_type: int, offset: int):
    """Every byte of memory the dump claims to hold lies inside the file."""
    if stream_type == MEMORY_LIST_STREAM:
        (count,) = reader.unpack(struct.Struct("<I"), offset, "the memory list")
        for index in range(count):
            _start, size, at = reader.unpack(MEMORY_DESCRIPTOR,
                                             offset + 4 + index * MEMORY_DESCRIPTOR.size,
                                             "the memory list")
            reader.require(at, size, "a range of memory")
    else:
        count, base = reader.unpack(struct.Struct("<QQ"), offset, "the memory list")
        total = 0
        for index in range(count):
            _start, size = reader.unpack(MEMORY64_DESCRIPTOR,
                                         offset + 16 + index * MEMORY64_DESCRIPTOR.size,
                                         "the memory list")
            total += size
        reader.require(base, total, "the process's memory")


def read_minidump(path: str) -> Minidump:
    try:
        with open(path, "rb") as file:
            data = file.read()
    except OSError as error:
        raise DumpError(f"cannot read {path}: {error.strerror}") from None
    if data[:4] != SIGNATURE:
        raise DumpError(f"{path} is not a minidump (it does not start with \"MDMP\")")
    reader = _Reader(data, path)
    _signature, _version, stream_count, directory_at, _checksum, _stamp, _flags = reader.unpack(
        HEADER, 0, "the header")
    streams = {}
    for index in range(stream_count):
        stream_type, size, at = reader.unpack(
            DIRECTORY_ENTRY, directory_at + index * DIRECTORY_ENTRY.size, "the stream directory")
        reader.require(at, size, STREAM_NAMES.get(stream_type, f"stream {stream_type}"))
        streams.setdefault(stream_type, at)

    for needed, what in ((MODULE_LIST_STREAM, "module list"), (THREAD_LIST_STREAM, "thread list"),
                         (SYSTEM_INFO_STREAM, "system information")):
        if needed not in streams:
            raise DumpError(f"{path} is a minidump without its {what}")
    (processor,) = reader.unpack(struct.Struct("<H"), streams[SYSTEM_INFO_STREAM],
                                 "the system information")
    if processor not in ARCHITECTURES:
        raise DumpError(f"{path} is from a processor this command does not read ({processor})")
    for memory in (MEMORY_LIST_STREAM, MEMORY64_LIST_STREAM):
        if memory in streams:
            _check_memory(reader, memory, streams[memory])
    exception = _exception(reader, streams[EXCEPTION_STREAM]) \
        if EXCEPTION_STREAM in streams else None
    return Minidump(ARCHITECTURES[processor], _modules(reader, streams[MODULE_LIST_STREAM]),
                    _threads(reader, streams[THREAD_LIST_STREAM]), exception)
