"""./scripts/stackwalk as the game team runs it on a player's minidump (PlayersCrashTest.cpp left
it: Game.exe of the player's archive, without program databases, crashed in the test game module
inside `run`).

    stackwalk_test.py STACKWALK DUMP SYMBOLS_ARCHIVE MODULE_STORE TARGET

SYMBOLS_ARCHIVE is the symbols archive of the build that made the dump; MODULE_STORE the store of
the test module's team, which holds it as GameModule.dll; TARGET the build (win32, win64)."""

import os
import re
import subprocess
import sys
import tempfile
import unittest
import zipfile

STACKWALK, DUMP, SYMBOLS, MODULE_STORE, TARGET = sys.argv[1:6]


def stackwalk(*arguments):
    return subprocess.run([STACKWALK, *arguments], capture_output=True, text=True, timeout=240)


def crashed_thread(report):
    """The crashed thread's section of the report, frame lines and their parameters."""
    match = re.search(r"^Thread \d+ \(crashed\).*?\n\n", report, re.M | re.S)
    return match.group(0) if match else ""


def other_build_store(folder):
    """The store of another build of the same version: the same files under the keys a relink
    gives them, the images a second later and each database a new GUID. A reader that went by
    the names alone would take these for the dump's."""
    with zipfile.ZipFile(SYMBOLS) as archive:
        for member in archive.infolist():
            parts = member.filename.split("/")
            if member.is_dir() or len(parts) < 3:
                continue
            key = parts[-2]
            if parts[-1].lower().endswith(".pdb"):
                key = f"{int(key[:8], 16) ^ 0xFFFFFFFF:08X}{key[8:]}"
            else:
                key = f"{int(key[:8], 16) + 1:08X}{key[8:]}"
            target = os.path.join(folder, parts[-1], key, parts[-1])
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with archive.open(member) as source, open(target, "wb") as copy:
                copy.write(source.read())
    return folder


class ReadingThePlayersCrash(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.result = stackwalk(DUMP, SYMBOLS, MODULE_STORE)
        cls.report = cls.result.stdout

    def test_reads_the_dump(self):
        self.assertEqual(self.result.returncode, 0, self.result.stderr)
        self.assertIn("Crash reason:  EXCEPTION_ACCESS_VIOLATION (0xC0000005)\n", self.report)
        self.assertIn("Crash access:  writing 0x", self.report)
        self.assertRegex(self.report, r"Crash address: GameModule\.dll \+ 0x[0-9a-f]+\n"
                                      r" +writeThroughNull\b.*TestGameModule\.c : \d+\]\n")

    def test_crashed_stack_names_each_frame_of_ours_with_its_source(self):
        # From the fault outwards: the module's failing function and its callers, the launcher's
        # game run and its entry; each from the program database of its own store.
        expected = [("GameModule.dll", "writeThroughNull", "TestGameModule.c"),
                    ("GameModule.dll", "crashWhen", "TestGameModule.c"),
                    ("GameModule.dll", "moduleRun", "TestGameModule.c"),
                    ("Game.exe", "runGame", "RunGame.cpp"),
                    ("Game.exe", "WinMain", "WinMain.cpp")]
        stack = crashed_thread(self.report)
        at = 0
        for module, function, source in expected:
            frame = re.compile(rf"^ +\d+  {re.escape(module)}!{function}\b.*"
                               rf"[/\\]{re.escape(source)} : \d+\]$", re.M)
            found = frame.search(stack, at)
            self.assertIsNotNone(found, f"{module}!{function} in {source}, in order, in:\n{stack}")
            at = found.end()

    def test_other_threads_do_not_repeat_the_crashed_stack(self):
        # The crash reporter writes the dump from a thread of its own, which Wine's writer gives
        # the crash's registers.
        others = self.report.split(crashed_thread(self.report), 1)[1].split("Loaded modules:")[0]
        self.assertRegex(others, r"^Thread \d+, id 0x[0-9a-f]+\n")
        self.assertNotIn("writeThroughNull", others)

    def test_crashed_stack_shows_the_parameters(self):
        stack = crashed_thread(self.report)
        self.assertRegex(stack, r"crashWhen\b.*\n(?: .*\n)*? +key = 0x[0-9a-f]+ \"run\"\n")
        self.assertRegex(stack, r"runGame\b.*\n(?: .*\n)*? +context = ")

    def test_module_list_gives_keys_version_and_where_the_symbols_were(self):
        self.assertRegex(self.report, r"\n  0x[0-9a-f]+ - 0x[0-9a-f]+  Game\.exe  1\.0\.0\.\d+\n"
                                      r" +image Game\.exe/[0-9A-F]{8}[0-9a-f]+ found in .*\.zip; "
                                      r"symbols Game\.pdb/[0-9A-F]{33,} found in .*\.zip\n")
        self.assertRegex(self.report, r"  GameModule\.dll  .*\n +image GameModule\.dll/\w+ found in "
                                      + re.escape(MODULE_STORE) +
                                      r"; symbols TestGameModule\.pdb/\w+ found in "
                                      + re.escape(MODULE_STORE) + "\n")
        # The system's libraries are in no store of ours: named with their keys.
        self.assertRegex(self.report, r"  ntdll\.dll  .*\n +image ntdll\.dll/[0-9A-F]{8}[0-9a-f]+ "
                                      r"not in the stores;")


class ReadingWithoutTheModulesStore(unittest.TestCase):
    def test_module_frames_keep_their_offsets(self):
        run = stackwalk(DUMP, SYMBOLS)
        self.assertEqual(run.returncode, 0, run.stderr)
        stack = crashed_thread(run.stdout)
        self.assertRegex(stack, r"\n +0  GameModule\.dll \+ 0x[0-9a-f]+\n")
        self.assertNotIn("GameModule.dll!", stack)
        self.assertRegex(run.stdout, r"image GameModule\.dll/\w+ not in the stores;")
        if TARGET == "win32":
            # The module keeps its frame pointers: their chain leads LLDB on to our frames. On
            # x86-64 a frame pointer does not chain frames, and LLDB needs the module's image for
            # its unwinding data: the walk ends in the module.
            self.assertRegex(stack, r"Game\.exe!runGame\b.*RunGame\.cpp : \d+\]")


class ReadingWithAnotherBuildsSymbols(unittest.TestCase):
    def test_says_the_symbols_are_not_the_dumps_and_names_each_module_missing(self):
        with tempfile.TemporaryDirectory() as folder:
            run = stackwalk(DUMP, other_build_store(folder))
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertTrue(run.stdout.startswith("The symbols given are not those of this dump"),
                        run.stdout)
        for image in ("Game.exe", "GameModule.dll"):
            self.assertRegex(run.stdout, rf"image {re.escape(image)}/\w+ not in the stores;")
        self.assertNotIn("runGame", run.stdout)
        self.assertIn("Thread 0 (crashed)", run.stdout)


class RefusingWhatIsNoMinidump(unittest.TestCase):
    def test_refuses_with_a_message_and_no_traceback(self):
        with open(DUMP, "rb") as file:
            whole = file.read()
        cases = [
            ("cut in half", whole[:len(whole) // 2], "is cut short"),
            ("cut after the header", whole[:40], "is cut short"),
            ("random bytes", os.urandom(4096), "is not a minidump"),
            ("empty", b"", "is not a minidump"),
        ]
        with tempfile.TemporaryDirectory() as folder:
            for name, content, message in cases:
                with self.subTest(name):
                    path = os.path.join(folder, "exception.dmp")
                    with open(path, "wb") as file:
                        file.write(content)
                    run = stackwalk(path, SYMBOLS)
                    self.assertEqual(run.returncode, 1)
                    self.assertEqual(run.stdout, "")
                    self.assertRegex(run.stderr, rf"^stackwalk: {re.escape(path)} {message}")
                    self.assertNotIn("Traceback", run.stderr)

    def test_refuses_a_store_that_is_neither_archive_nor_folder(self):
        run = stackwalk(DUMP, DUMP)
        self.assertEqual(run.returncode, 1)
        self.assertRegex(run.stderr, r"^stackwalk: .* is neither a symbols archive \(zip\) nor")
        self.assertNotIn("Traceback", run.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
