"""Reads a player's minidump with the symbols of the game (and of other teams' libraries): the
crash, every thread's stack with our functions, lines and parameters, and the modules.

    stackwalk.py DUMP SYMBOLS...

SYMBOLS: symbols archives (game-symbols-VERSION-TARGET.zip) or unpacked store folders, searched
in the order given. Exit status 1 when the dump or a store cannot be read, 2 on a wrong call."""

import argparse
import os
import sys
import tempfile

try:
    from lldb_stacks import DumpStacks, LldbError
except ImportError as missing:
    sys.exit(f"stackwalk: LLDB's Python module cannot be loaded ({missing}); Debian's "
             "lldb-16, python3-lldb-16 and liblldb-16-dev provide it for /usr/bin/python3")
from minidump import DumpError, read_minidump
from module_symbols import find_module_symbols
from report import Report
from symbol_store import StoreError, SymbolStores


def main() -> int:
    parser = argparse.ArgumentParser(
        prog="stackwalk",
        description="Prints the crash, the threads' stacks and the modules of a minidump, "
                    "named from symbol stores.")
    parser.add_argument("dump", help="the minidump (exception.dmp)")
    parser.add_argument("symbols", nargs="+",
                        help="a symbols archive (zip) or an unpacked symbol store folder")
    arguments = parser.parse_args()
    try:
        dump = read_minidump(arguments.dump)
        stores = SymbolStores(arguments.symbols)
        with tempfile.TemporaryDirectory(prefix="stackwalk-") as folder:
            symbols = find_module_symbols(dump, stores, folder)
            stacks = DumpStacks(arguments.dump, folder)
            try:
                Report(dump, symbols, stacks, print).print_all()
            finally:
                stacks.close()
    except (DumpError, StoreError, LldbError) as error:
        print(f"stackwalk: {error}", file=sys.stderr)
        return 1
    except BrokenPipeError:
        # The reader of the output went away (a pager, `head`): nothing more to say.
        os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
