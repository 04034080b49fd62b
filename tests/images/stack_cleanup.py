#!/usr/bin/env python3
"""Finds direct calls in a Windows image whose stack cleanup disagrees with the callee's return.

An i686 thiscall or stdcall function pops its own stack arguments (`ret $N`), and its caller,
compiled against its own idea of the signature, restores the stack for the number of bytes it
believes were popped. Two compilers that size an argument differently (clang passes an empty tag
as nothing where GCC gives it a slot) leave the stack a few bytes off when one's caller reaches
the other's copy of the same function. What each side believes is in the machine code:

  the callee pops N:    every `ret` it can reach, and every return of the functions it
                        tail-calls, is `ret $N`.
  the caller expects E: in a function that keeps its outgoing arguments in a fixed area at the
                        bottom of its frame (both compilers' usual frame), the stack pointer sits
                        at the same depth at every call, so whatever the callee pops is put back
                        at once: `sub $E, %esp`, or a `push` whose value is overwritten before it
                        is used; nothing when E is 0 (the next call or branch comes first); or,
                        when the call ends the function, an epilogue that balances the stack only
                        if E bytes were popped. Functions that push arguments, allocate them per
                        call or move the stack pointer by a run-time amount are not judged: there
                        the same instructions mean something else.

On x86-64 no callee pops its arguments: every caller expects 0, and any callee that returns with
`ret $N` is a finding.

Functions start at entry points: the starts in the unwind information, the public symbols of
the program database beside the image, and the targets of direct calls. A function with unwind
information is the code it covers; any other (the linker keeps none for g++'s template
instances) is the code reachable from its entry.

Usage: stack_cleanup.py IMAGE. Prints one line per mismatch; exit status 1 when there is any,
0 when there is none, and 2 when the image or the tools cannot be read.
"""

import bisect
import os
import re
import struct
import subprocess
import sys
import tempfile

OBJDUMP = 'llvm-objdump-16'
PDBUTIL = 'llvm-pdbutil-16'
CXXFILT = 'llvm-cxxfilt-16'

MACHINE_I386 = 0x14c
MACHINE_AMD64 = 0x8664
SECTION_EXECUTABLE = 0x20000000

# How far a scan along the straight line after an instruction goes before it gives up.
SCAN_LIMIT = 64


class ToolError(Exception):
    pass


def run(command):
    """The output of COMMAND. Its errors go to a file: with one pipe the output is read in one
    go, where two pipes would be polled in small pieces."""
    with tempfile.TemporaryFile(mode='w+') as errors:
        try:
            done = subprocess.run(command, stdout=subprocess.PIPE, stderr=errors, text=True)
        except OSError as error:
            raise ToolError(f'{command[0]}: {error}')
        if done.returncode != 0:
            errors.seek(0)
            raise ToolError(f'{" ".join(command)}: {errors.read().strip()}')
    return done.stdout


# --- The image -----------------------------------------------------------------------------------

class Section:
    def __init__(self, name, address, data, executable):
        self.name = name
        self.address = address
        self.data = data
        self.executable = executable


class Image:
    def __init__(self, path):
        self.path = path
        try:
            with open(path, 'rb') as f:
                data = f.read()
            pe = struct.unpack_from('<I', data, 0x3c)[0]
            if data[pe:pe + 4] != b'PE\0\0':
                raise ToolError(f'{path}: not a PE image')
            self.machine, count, _, symbols, symbol_count = struct.unpack_from('<HHIII', data,
                                                                               pe + 4)
            strings = symbols + 18 * symbol_count
            optional_size = struct.unpack_from('<H', data, pe + 20)[0]
            optional = pe + 24
            if struct.unpack_from('<H', data, optional)[0] == 0x10b:
                self.base = struct.unpack_from('<I', data, optional + 28)[0]
            else:
                self.base = struct.unpack_from('<Q', data, optional + 24)[0]
            self.sections = []
            for i in range(count):
                header = optional + optional_size + 40 * i
                name = data[header:header + 8].rstrip(b'\0').decode('latin-1')
                if name.startswith('/') and symbols:
                    # A long name, kept in the string table after the symbols (GNU ld).
                    offset = strings + int(name[1:])
                    name = data[offset:data.index(b'\0', offset)].decode('latin-1')
                vsize, rva, raw_size, raw_offset = struct.unpack_from('<IIII', data, header + 8)
                flags = struct.unpack_from('<I', data, header + 36)[0]
                self.sections.append(Section(name, self.base + rva,
                                             data[raw_offset:raw_offset + min(vsize, raw_size)],
                                             bool(flags & SECTION_EXECUTABLE)))
        except (OSError, struct.error) as error:
            raise ToolError(f'{path}: {error}')

    def section(self, prefix):
        """The first section whose name starts with PREFIX (lld keeps 8 characters of it)."""
        return next((s for s in self.sections if s.name.startswith(prefix)), None)

    def unwind_extents(self):
        """{start: end} of the functions that have unwind information."""
        if self.machine == MACHINE_I386:
            return eh_frame_extents(self.section('.eh_fram'))
        return pdata_extents(self.section('.pdata'), self.base)

    def public_names(self):
        """Address to name of the public symbols in code, from the program database beside the
        image; none without one."""
        pdb = os.path.splitext(self.path)[0] + '.pdb'
        if not os.path.exists(pdb):
            return {}
        names = {}
        text = run([PDBUTIL, 'dump', '--publics', pdb])
        for match in re.finditer(r'`([^`]*)`\n\s+flags = [^\n]*?addr = (\d+):(\d+)', text):
            index = int(match.group(2)) - 1
            if 0 <= index < len(self.sections) and self.sections[index].executable:
                names.setdefault(self.sections[index].address + int(match.group(3)),
                                 match.group(1))
        return names


def read_leb(data, pos, signed=False):
    value = shift = 0
    while True:
        byte = data[pos]
        pos += 1
        value |= (byte & 0x7f) << shift
        shift += 7
        if not byte & 0x80:
            break
    if signed and byte & 0x40:
        value -= 1 << shift
    return value, pos


def read_encoded(data, pos, encoding, field_address):
    """A pointer of .eh_frame in ENCODING at POS: (value, next position)."""
    form = encoding & 0x0f
    if form in (0x01, 0x09):
        value, pos = read_leb(data, pos, signed=form == 0x09)
    else:
        code, size = {0x00: ('<I', 4), 0x02: ('<H', 2), 0x03: ('<I', 4), 0x04: ('<Q', 8),
                      0x0a: ('<h', 2), 0x0b: ('<i', 4), 0x0c: ('<q', 8)}[form]
        value = struct.unpack_from(code, data, pos)[0]
        pos += size
    if encoding & 0x70 == 0x10:
        value += field_address
    return value & 0xffffffff, pos


def cie_address_encoding(data, pos):
    """How the FDEs of the CIE whose version byte is at POS encode their code address."""
    version = data[pos]
    augmentation_end = data.index(b'\0', pos + 1)
    augmentation = data[pos + 1:augmentation_end].decode('latin-1')
    pos = augmentation_end + 1
    if 'eh' in augmentation:
        pos += 4
    _, pos = read_leb(data, pos)
    _, pos = read_leb(data, pos, signed=True)
    if version == 1:
        pos += 1
    else:
        _, pos = read_leb(data, pos)
    if not augmentation.startswith('z'):
        return 0
    _, pos = read_leb(data, pos)
    for letter in augmentation[1:]:
        if letter == 'R':
            return data[pos]
        if letter == 'P':
            _, pos = read_encoded(data, pos + 1, data[pos] & 0x0f, 0)
        elif letter == 'L':
            pos += 1
    return 0


def eh_frame_extents(section):
    """{start: end} of the functions described in an i686 .eh_frame."""
    if section is None:
        return {}
    data = section.data
    extents = {}
    encodings = {}
    pos = 0
    while pos + 8 <= len(data):
        length = struct.unpack_from('<I', data, pos)[0]
        body = pos + 4
        pos = body + length
        if length == 0:
            continue
        pointer = struct.unpack_from('<I', data, body)[0]
        if pointer == 0:
            encodings[body - 4] = cie_address_encoding(data, body + 4)
            continue
        encoding = encodings.get(body - pointer, 0)
        start, after = read_encoded(data, body + 4, encoding, section.address + body + 4)
        size, _ = read_encoded(data, after, encoding & 0x0f, 0)
        if size:
            extents[start] = start + size
    return extents


def pdata_extents(section, base):
    """{start: end} of the functions listed in an x86-64 .pdata."""
    if section is None:
        return {}
    extents = {}
    for pos in range(0, len(section.data) - 11, 12):
        begin, end, _ = struct.unpack_from('<III', section.data, pos)
        if begin and end > begin:
            extents[base + begin] = base + end
    return extents


# --- The code ------------------------------------------------------------------------------------

# Operands stop before objdump's `<symbol+offset>` and `# imm = ` remarks.
INSTRUCTION = re.compile(r'^ *([0-9a-f]+):\s+(\S+)[ \t]*([^<#\n]*)', re.M)
DIRECT = re.compile(r'0x([0-9a-f]+)')
IMMEDIATE = re.compile(r'^\$(-?0x[0-9a-f]+|-?\d+), %esp$')
STACK_DISPLACEMENT = re.compile(r'^(-?0x[0-9a-f]+|-?\d+)?\(%esp\), %esp$')
FRAME_RESET = re.compile(r'^(-?0x[0-9a-f]+|-?\d+)?\(%ebp\), %esp$')
SIZE_TO_EAX = re.compile(r'^\$(0x[0-9a-f]+|\d+), %eax$')
CALLEE_SAVED = ('%ebp', '%ebx', '%esi', '%edi')

# What an instruction does to the straight line of execution.
PLAIN, CALL, RETURN, JUMP, BRANCH, STOP = range(6)


def kind_of(mnemonic):
    if mnemonic.startswith('call'):
        return CALL
    if mnemonic.startswith('ret'):
        return RETURN
    if mnemonic.startswith('jmp'):
        return JUMP
    if mnemonic[0] == 'j' or mnemonic.startswith('loop'):
        return BRANCH
    if mnemonic in ('int3', 'ud2', 'hlt') or mnemonic.startswith('ud1'):
        return STOP
    return PLAIN


class Code:
    """The disassembled instructions of an image, in address order, with the kind of each and,
    for direct calls and jumps, the index of their target (None when it is no instruction)."""

    def __init__(self, path):
        lines = INSTRUCTION.findall(run([OBJDUMP, '-d', '--no-show-raw-insn', path]))
        self.address = [int(address, 16) for address, _, _ in lines]
        self.mnemonic = [mnemonic for _, mnemonic, _ in lines]
        self.operands = [operands.rstrip() for _, _, operands in lines]
        kinds = {m: kind_of(m) for m in set(self.mnemonic)}
        self.kind = [kinds[m] for m in self.mnemonic]
        self.position = {a: i for i, a in enumerate(self.address)}
        self.target = [None] * len(self.address)
        for i, kind in enumerate(self.kind):
            if kind in (CALL, JUMP, BRANCH):
                match = DIRECT.match(self.operands[i])
                if match:
                    self.target[i] = self.position.get(int(match.group(1), 16))

    def __len__(self):
        return len(self.address)

    def index(self, address):
        """Index of the instruction at ADDRESS, or None."""
        return self.position.get(address)


def popped_by_return(operands):
    return int(operands[1:], 0) if operands.startswith('$') else 0


# How an i686 instruction moves the stack pointer: a byte count (negative allocates), RESET (from
# the frame pointer), DYNAMIC (by an amount known only at run time), or None (not at all).
RESET = 'reset'
DYNAMIC = 'dynamic'


def stack_move(mnemonic, operands):
    if mnemonic in ('pushl', 'pushfl'):
        return -4
    if mnemonic == 'pushw':
        return -2
    if mnemonic in ('popl', 'popfl'):
        return DYNAMIC if operands == '%esp' else 4
    if mnemonic == 'leave':
        return RESET
    if not operands.endswith('%esp'):
        return DYNAMIC if mnemonic.startswith('xchg') and '%esp' in operands else None
    if mnemonic in ('subl', 'addl'):
        match = IMMEDIATE.match(operands)
        if not match:
            return DYNAMIC
        amount = int(match.group(1), 0)
        return amount if mnemonic == 'addl' else -amount
    if mnemonic == 'leal':
        match = STACK_DISPLACEMENT.match(operands)
        if match:
            return int(match.group(1) or '0', 0)
        return RESET if FRAME_RESET.match(operands) else DYNAMIC
    if mnemonic == 'movl' and operands == '%ebp, %esp':
        return RESET
    if mnemonic.startswith(('cmp', 'test', 'bt')):
        return None
    return DYNAMIC


def overwrites_stack_top(mnemonic, operands):
    """Whether the instruction stores to 0(%esp), the slot a push has just filled."""
    return ((operands == '(%esp)' or operands.endswith(', (%esp)'))
            and not mnemonic.startswith(('cmp', 'test', 'push')))


# --- Functions -----------------------------------------------------------------------------------

class Function:
    def __init__(self, entry, body):
        self.entry = entry
        self.body = body
        self.returns = set()     # byte counts popped by its returns
        self.tail_calls = set()  # entries of the functions it jumps to


class Functions:
    """The functions of an image, what each pops on return, and which function holds each
    instruction. A function with unwind information is the code it covers. Any other is the
    code reachable from its entry without entering another function; the code after a call
    to a function that never returns is not reachable (it is often the next function), so
    reachability grows only through calls to functions shown to return."""

    def __init__(self, code, entry_addresses, extents):
        self.code = code
        self.entries = {code.index(a) for a in set(entry_addresses) | set(extents)} - {None}
        self.functions = {}
        self._returning = set()
        self._resume = {}      # callee entry: [(function, index)] held up behind a call to it
        self._tail_callers = {}  # callee entry: functions that return only if it does
        self._work = []
        for start, end in sorted(extents.items()):
            entry = code.index(start)
            if entry is not None:
                self._cover(entry, bisect.bisect_left(code.address, end))
        for entry in sorted(self.entries - set(self.functions)):
            self.functions[entry] = Function(entry, set())
            self._work.append((self.functions[entry], entry))
        while self._work:
            self._trace(*self._work.pop())
        self.owner = {}
        for entry in sorted(self.functions):
            for i in self.functions[entry].body:
                self.owner.setdefault(i, self.functions[entry])
        self._pops = {}

    def _cover(self, entry, end):
        code = self.code
        function = Function(entry, set(range(entry, end)))
        self.functions[entry] = function
        for i in range(entry, end):
            kind = code.kind[i]
            if kind == RETURN:
                self._return(function, popped_by_return(code.operands[i]))
            elif kind in (JUMP, BRANCH):
                # clang at -O0 ends a call that does not return with a jump to the end of the
                # function, where its unreachable block would be: that is no tail call.
                target = code.target[i]
                if (target in self.entries and not entry <= target < end
                        and not (kind == JUMP and target == end)):
                    self._tail_call(function, target)

    def _trace(self, function, start):
        code = self.code
        pending = [start]
        while pending:
            i = pending.pop()
            while i < len(code) and i not in function.body:
                if i != function.entry and i in self.entries:
                    break
                function.body.add(i)
                kind = code.kind[i]
                target = code.target[i]
                if kind == RETURN:
                    self._return(function, popped_by_return(code.operands[i]))
                if kind in (RETURN, STOP):
                    break
                if kind == CALL and target in self.entries and target not in self._returning:
                    self._resume.setdefault(target, []).append((function, i + 1))
                    break
                if kind in (JUMP, BRANCH):
                    if target in self.entries and target != function.entry:
                        self._tail_call(function, target)
                    elif target is not None:
                        pending.append(target)
                    elif kind == JUMP:
                        # Through a pointer: an imported function's thunk, or a tail call or a
                        # switch whose ends are not known. Taken to return, so that the code
                        # after calls to a thunk stays reachable; it pops nothing known.
                        self._mark_returning(function.entry)
                    if kind == JUMP:
                        break
                i += 1

    def _return(self, function, popped):
        function.returns.add(popped)
        self._mark_returning(function.entry)

    def _mark_returning(self, entry):
        """Records that the function at ENTRY returns, and goes on past the calls to it."""
        returning = [entry]
        while returning:
            entry = returning.pop()
            if entry in self._returning:
                continue
            self._returning.add(entry)
            self._work.extend(self._resume.pop(entry, []))
            returning.extend(f.entry for f in self._tail_callers.pop(entry, []))

    def _tail_call(self, function, target):
        function.tail_calls.add(target)
        if target in self._returning:
            self._mark_returning(function.entry)
        else:
            self._tail_callers.setdefault(target, []).append(function)

    def pops(self, entry, visiting=frozenset()):
        """{byte count: entry of the function whose return pops it} for the returns of the
        function at ENTRY, its own and those of the functions it tail-calls."""
        if entry in self._pops:
            return self._pops[entry]
        function = self.functions[entry]
        found = {}
        for callee in function.tail_calls - visiting:
            found.update(self.pops(callee, visiting | {entry}))
        found.update(dict.fromkeys(function.returns, entry))
        if not visiting:
            self._pops[entry] = found
        return found

    def single_pop(self, entry):
        """(byte count, entry of the returning function) when all the returns of the function
        at ENTRY agree, else None."""
        found = self.pops(entry)
        return next(iter(found.items())) if len(found) == 1 else None


class StackAllocators:
    """Entry points that move their caller's stack pointer (stack allocation helpers, which
    take the size in %eax): a short run of code that writes %esp from another register before
    it returns or calls anything (the unwinder's context switch comes after calls)."""

    def __init__(self, code):
        self.code = code
        self._known = {}

    def __contains__(self, i):
        if i not in self._known:
            self._known[i] = self._writes_stack_pointer(i)
        return self._known[i]

    def _writes_stack_pointer(self, first):
        code = self.code
        for i in range(first, min(first + SCAN_LIMIT, len(code))):
            mnemonic, operands = code.mnemonic[i], code.operands[i]
            if code.kind[i] in (RETURN, CALL):
                return False
            if mnemonic.startswith(('mov', 'xchg')) and stack_move(mnemonic, operands) == DYNAMIC:
                return True
        return False


# --- Callers (i686) ------------------------------------------------------------------------------

class CallerFrame:
    """One function's use of the stack pointer: what it expects a callee to pop, read from its
    code after the call, and whether it keeps a fixed outgoing-argument area, the only kind of
    frame where that reading holds."""

    def __init__(self, functions, function, allocators, called):
        """CALLED: whether the function's entry is called directly or named, so that it starts
        with a frame of its own."""
        self.code = functions.code
        self.entries = functions.entries
        self.function = function
        self.allocators = allocators
        self.depth_at_calls = None
        self.prologue = set()
        self._moves_after = {}
        self._fixed_area = None
        self._readable_prologue = self._read_prologue()
        # Code entered by a jump, such as the cold code that g++ splits off a function, starts
        # inside its function's frame: its depth is not known from its own prologue.
        if not called:
            self.depth_at_calls = None

    @property
    def fixed_area(self):
        if self._fixed_area is None:
            self._fixed_area = self._readable_prologue and self._body_is_fixed()
        return self._fixed_area

    def _read_prologue(self):
        """Walks the frame setup from the entry up to the first call or branch: saves of
        registers the caller owns, a dead %eax pushed as 4 bytes of frame, `sub`, and a stack
        probe for a large frame (a call that takes the size in %eax). Any other push there is an
        argument and belongs to the body. False for a frame whose size is known only at run
        time."""
        code = self.code
        depth = 0
        size_in_eax = None
        written = set()
        only_pushes = True
        i = self.function.entry
        while i in self.function.body:
            mnemonic, operands, kind = code.mnemonic[i], code.operands[i], code.kind[i]
            if kind == CALL:
                after = self._after_probe(i)
                if after is None:
                    self.depth_at_calls = depth
                    return True
                if size_in_eax is None:
                    return False
                depth -= size_in_eax
                self.prologue.update(range(i, after))
                written.add('%eax')
                i = after
                continue
            if kind != PLAIN:
                return True
            move = stack_move(mnemonic, operands)
            if move == DYNAMIC or move == RESET:
                return False
            if mnemonic == 'pushl':
                saved = operands in CALLEE_SAVED and operands not in written
                if not saved and not (operands == '%eax' and only_pushes):
                    return True
            elif move is not None and move > 0:
                return True
            elif move is None and operands != '%esp, %ebp':
                only_pushes = False
                match = SIZE_TO_EAX.match(operands)
                if mnemonic == 'movl' and match:
                    size_in_eax = int(match.group(1), 0)
                destination = operands.rpartition(', ')[2]
                if destination.startswith('%') and not mnemonic.startswith(('cmp', 'test')):
                    written.add(destination)
            if move is not None:
                depth += move
            self.prologue.add(i)
            i += 1
        return True

    def _after_probe(self, i):
        """For a call that allocates %eax bytes of stack (itself, or through the `sub %eax,
        %esp` after it), the index after the allocation; else None."""
        code = self.code
        if code.target[i] is not None and code.target[i] in self.allocators:
            return i + 1
        if i + 1 < len(code) and (code.mnemonic[i + 1], code.operands[i + 1]) == (
                'subl', '%eax, %esp'):
            return i + 2
        return None

    def _body_is_fixed(self):
        """Past the prologue the stack pointer moves only to put back what a callee popped,
        right after the call, and to tear the frame down on the way out."""
        code = self.code
        body = sorted(self.function.body - self.prologue)
        restorations = set()
        for i in body:
            if code.kind[i] == CALL:
                if code.target[i] is not None and code.target[i] in self.allocators:
                    return False
                found = self._first_move_after(i)
                if found:
                    restorations.add(found[0])
        for i in body:
            move = stack_move(code.mnemonic[i], code.operands[i])
            if move is None or move == RESET:
                continue
            if move == DYNAMIC:
                return False
            if move < 0 and (i not in restorations or not self._restores_only(i)):
                return False
            if move > 0 and not self._leads_out(i):
                return False
        return True

    def _jumps_within(self, i):
        """Whether I is a direct jump to more code of the same function."""
        target = self.code.target[i]
        return (self.code.kind[i] == JUMP and target in self.function.body
                and target not in self.entries)

    def _straight_line(self, i):
        """(index, kind) of the instructions after I along the straight line, through direct
        jumps within the function; the first that is not PLAIN (a call, branch, return, stop,
        or a jump out of the function) is the last."""
        code = self.code
        body = self.function.body
        seen = set()
        i += 1
        for _ in range(SCAN_LIMIT):
            if i not in body or i in seen:
                return
            seen.add(i)
            if self._jumps_within(i):
                i = code.target[i]
                continue
            kind = code.kind[i]
            yield i, kind
            if kind != PLAIN:
                return
            i += 1

    def _first_move_after(self, call):
        """(index, move) of the first instruction after CALL that moves the stack pointer, or
        (index, None) of the call, branch or exit met before any; None if neither is found."""
        if call not in self._moves_after:
            found = None
            for i, kind in self._straight_line(call):
                if kind != PLAIN:
                    found = (i, None) if kind != STOP else None
                    break
                move = stack_move(self.code.mnemonic[i], self.code.operands[i])
                if move is not None:
                    found = (i, move)
                    break
            self._moves_after[call] = found
        return self._moves_after[call]

    def _restores_only(self, i):
        """A `sub` restores; a `push` restores only when its value is overwritten before the
        next call uses the slot (otherwise it is an argument)."""
        code = self.code
        if code.mnemonic[i] != 'pushl':
            return True
        for j, kind in self._straight_line(i):
            mnemonic, operands = code.mnemonic[j], code.operands[j]
            if overwrites_stack_top(mnemonic, operands):
                return True
            if kind != PLAIN or stack_move(mnemonic, operands) is not None:
                return False
        return False

    def _leaves(self, i):
        """Whether I leaves the function: a return, or a jump to another function (a tail
        call), either direct or through a pointer. A jump through a table (`(,%reg,4)`) is a
        switch, and a direct jump into the middle of other code goes back from the cold code
        split off a function to the rest of it."""
        kind = self.code.kind[i]
        if kind == JUMP:
            target = self.code.target[i]
            if target is None:
                return '(,' not in self.code.operands[i]
            return target in self.entries
        return kind == RETURN

    def _leads_out(self, i):
        """Whether the stack released at I is the frame's teardown: nothing but further
        releases and register moves until the function returns or tail-calls."""
        code = self.code
        for j, kind in self._straight_line(i):
            if self._leaves(j):
                return True
            if kind != PLAIN:
                return False
            operands = code.operands[j]
            move = stack_move(code.mnemonic[j], operands)
            if move == DYNAMIC or (move is None and '%esp' in operands) or (
                    isinstance(move, int) and move < 0):
                return False
        return False

    def expected_pop(self, call):
        """What the caller expects the callee of CALL to pop, or None when its code does not
        say."""
        found = self._first_move_after(call)
        if found is None:
            return None
        i, move = found
        if move is None:
            if self.code.kind[i] in (CALL, BRANCH):
                return 0
            return self._balance_on_exit(call) if self._leaves(i) else None
        if not isinstance(move, int):
            return None
        return -move if move < 0 else self._balance_on_exit(call)

    def _balance_on_exit(self, call):
        """The pop that leaves the stack balanced where the function returns after CALL."""
        if self.depth_at_calls is None:
            return None
        code = self.code
        depth = self.depth_at_calls
        for i, kind in self._straight_line(call):
            if self._leaves(i):
                return -depth if depth <= 0 else None
            if kind != PLAIN:
                return None
            move = stack_move(code.mnemonic[i], code.operands[i])
            if move in (RESET, DYNAMIC):
                return None
            depth += move or 0
        return None


# --- The check -----------------------------------------------------------------------------------

def mismatches(image, code, names):
    """(caller entry, call, callee entry, expected, popped, returning entry) for every
    disagreeing direct call, as instruction indexes."""
    if image.machine not in (MACHINE_I386, MACHINE_AMD64):
        raise ToolError(f'{image.path}: machine 0x{image.machine:x} is neither i686 nor x86-64')
    calls = [i for i, kind in enumerate(code.kind) if kind == CALL and code.target[i] is not None]
    called = {code.target[i] for i in calls} | {code.index(a) for a in names}
    functions = Functions(code, set(names) | {code.address[i] for i in called - {None}},
                          image.unwind_extents())
    allocators = StackAllocators(code)
    frames = {}
    found = []
    for call in calls:
        callee = code.target[call]
        caller = functions.owner.get(call)
        pop = functions.single_pop(callee) if callee in functions.entries and caller else None
        if pop is None:
            continue
        popped, returning = pop
        if image.machine == MACHINE_AMD64:
            expected = 0
        else:
            if caller.entry not in frames:
                frames[caller.entry] = CallerFrame(functions, caller, allocators,
                                                   caller.entry in called)
            frame = frames[caller.entry]
            expected = frame.expected_pop(call)
            if expected is not None and expected != popped and not frame.fixed_area:
                expected = None
        if expected is not None and expected != popped:
            found.append((caller.entry, call, callee, expected, popped, returning))
    return found


def readable_names(addresses, names):
    """Demangled names of ADDRESSES; the address itself for code without a name."""
    mangled = {a: names.get(a) for a in addresses}
    known = sorted({n for n in mangled.values() if n})
    plain = {}
    if known:
        try:
            plain = dict(zip(known, run([CXXFILT, '--strip-underscore'] + known).splitlines()))
        except ToolError:
            pass
    return {a: plain.get(n, n) if n else f'0x{a:x}' for a, n in mangled.items()}


def main(argv):
    if len(argv) != 2:
        print('usage: stack_cleanup.py IMAGE', file=sys.stderr)
        return 2
    try:
        image = Image(argv[1])
        code = Code(argv[1])
        names = image.public_names()
        found = mismatches(image, code, names)
        shown = readable_names({code.address[i] for caller, _, callee, _, _, returning in found
                                for i in (caller, callee, returning)}, names)
    except ToolError as error:
        print(f'stack_cleanup: {error}', file=sys.stderr)
        return 2
    except (struct.error, IndexError, KeyError, ValueError) as error:
        print(f'stack_cleanup: {argv[1]}: unreadable image ({error!r})', file=sys.stderr)
        return 2
    for caller, call, callee, expected, popped, returning in found:
        through = ('' if returning == callee
                   else f' (by its tail call to {shown[code.address[returning]]})')
        print(f'{shown[code.address[caller]]} at 0x{code.address[call]:x} calls '
              f'{shown[code.address[callee]]}: the caller expects {expected} bytes popped, '
              f'the callee pops {popped}{through}')
    if found:
        print(f'{argv[1]}: {len(found)} call(s) whose stack cleanup disagrees with the callee')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
