// Real crashes of crash_target, read back as a player's support person would read them.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include <windows.h>

#include "CrashTargetFolder.h"

namespace fs = std::filesystem;

namespace {

// Size as the report prints it after a variable's '@': "8" in a 64-bit build, "4" in a 32-bit one.
// It is this test's own pointer size, so the test and crash_target must be built for the same
// architecture.
const std::string kPointerSize = std::to_string(sizeof(void*));
// How the program database names a function of CrashTarget.cpp's anonymous namespace.
const std::string kInAnonymousNamespace = "`anonymous namespace'::";

// The result runs from the first occurrence of the title to the end of the report, not just to the
// next heading, so a search in it can also match later sections. A missing title gives an empty
// string.
std::string section(const std::string& report, const std::string& title) {
    const std::string::size_type start = report.find(title);
    return start == std::string::npos ? std::string() : report.substr(start);
}

// The parts of the report's "Fault address:" line. The defaults stay in place when no such line is
// found, so an address of 0 with an empty module means nothing was parsed.
struct FaultLine {
    unsigned long long address = 0;
    unsigned section = 0;
    unsigned long long offset = 0;
    std::string module;
};

// The three numbers are hexadecimal and the module is the rest of the line, blanks included. For
// example "140001A30 01:00000A30 C:\a b\x.exe" gives address 0x140001A30, section 1, offset 0xA30
// and the whole path.
FaultLine faultLine(const std::string& report) {
    static const std::regex pattern(
        "\r\nFault address:  ([0-9A-F]+) ([0-9A-F]{2}):([0-9A-F]{8,}) ([^\r\n]*)\r\n");
    std::smatch match;
    FaultLine line;
    if (std::regex_search(report, match, pattern)) {
        line.address = std::stoull(match[1], nullptr, 16);
        line.section = std::stoul(match[2], nullptr, 16);
        line.offset = std::stoull(match[3], nullptr, 16);
        line.module = match[4];
    }
    return line;
}

// The relative address of the executable's first section, from its file.
unsigned long long firstSectionStart(const fs::path& executable) {
    // The section table starts right after the optional header, whose length is taken from the
    // file header and not from sizeof. With e_lfanew 0x80, an optional header at 0x80 + 24 = 0x98
    // and a size of 0xF0, the first section header is at 0x188. Copying with memcpy avoids reading
    // structures at unaligned addresses.
    const std::string image = readFileBytes(executable);
    IMAGE_DOS_HEADER dos;
    std::memcpy(&dos, image.data(), sizeof dos);
    IMAGE_NT_HEADERS headers;
    std::memcpy(&headers, image.data() + dos.e_lfanew, sizeof headers);
    IMAGE_SECTION_HEADER first;
    std::memcpy(&first,
                image.data() + dos.e_lfanew + offsetof(IMAGE_NT_HEADERS, OptionalHeader) +
                    headers.FileHeader.SizeOfOptionalHeader,
                sizeof first);
    return first.VirtualAddress;
}

// The first frame of the plain call stack: function and source line.
void expectTopFrame(const std::string& report, const std::string& function, int line) {
    // The row must follow the column headings directly, which is what makes it the top frame. The
    // function name is inserted as regular expression text, so a name with special characters such
    // as parentheses would need escaping.
    const std::regex pattern(
        "Address   Frame     Function            SourceFile\r\n[0-9A-F]{8,}  [0-9A-F]{8,}  " + function +
        "\\+[0-9A-F]+  [^\r\n]*CrashTarget\\.cpp line " + std::to_string(line) + "\r\n");
    EXPECT_TRUE(std::regex_search(report, pattern)) << function << " line " << line << " not on top of:\n"
                                                    << report;
}

// The fatal check leaves only this helper, so the calling test goes on. Callers pass the address
// parsed from the text report, which ties the two files to the same failure.
void expectDumpOf(const fs::path& dump, DWORD code, unsigned long long address) {
    const DumpException exception = readDumpException(dump);
    ASSERT_TRUE(exception.valid) << dump;
    EXPECT_EQ(exception.code, code);
    EXPECT_EQ(exception.address, address);
}

TEST(CrashReport, AccessViolationLeavesAFullReportAndMinidumpNextToTheExecutable) {
    CrashTargetFolder game;
    // The crash has to come first: the copy writes its facts during this run. With no report
    // folder given, the files are expected beside the executable.
    EXPECT_EQ(game.crash(L"access"), static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION));
    const CrashTargetFolder::Facts facts = game.facts();
    const std::string report = readFileBytes(game.folder() / L"exception.txt");

    expectInOrder(
        report, {"//=====================================================\r\nException time: ",
                 "\r\nException code: C0000005 ACCESS_VIOLATION\r\nFault address:  ", "\r\n\r\nModules:\r\n",
                 "\r\ncrash_target: PDB [L]", "\r\n\r\nRegisters:\r\n", "\r\nFlags:",
                 "\r\n\r\nCall stack:\r\nAddress   Frame     Function            SourceFile\r\n",
                 "========================\r\nLocal Variables And Parameters\r\n\r\nCall stack:\r\n",
                 "========================\r\nGlobal Variables\r\n"});
    EXPECT_TRUE(
        std::regex_search(report, std::regex("\r\nException time: [A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\\d "
                                             "\\d\\d:\\d\\d:\\d\\d \\d{4}\r\n")));
    // The report closes with an empty line.
    EXPECT_EQ(report.substr(report.size() - 4), "\r\n\r\n");

    const FaultLine fault = faultLine(report);
    EXPECT_EQ(fault.module, game.executable().string());
    EXPECT_EQ(fault.section, 1u);
    // Subtracting the load address gives the relative address, and subtracting the section's start
    // gives the offset within it. With base 0x140000000, a section at 0x1000 and a fault at
    // 0x140001A30, the offset is 0xA30. The base comes from the running copy, so relocation does
    // not disturb the sum.
    EXPECT_EQ(fault.offset, fault.address - facts.imageBase - firstSectionStart(game.executable()));

    const std::string registers = section(report, "\r\nRegisters:\r\n");
    char instructionPointer[64];
#if defined(_M_X64) || defined(__x86_64__)
    // The instruction pointer must equal the fault address, padded to 16 digits.
    std::snprintf(instructionPointer, sizeof instructionPointer, "\r\nCS:RIP:0033:%016llX\r\n",
                  fault.address);
    expectInOrder(registers, {"\r\nRAX:", "\r\nRBX:", "\r\nRCX:", "\r\nRDX:", "\r\nRSI:", "\r\nRDI:",
                              "\r\nR8:", "\r\nR15:", instructionPointer, "SS:RSP:", "  RBP:", "\r\nDS:"});
#else
    // The address is held in 64 bits in this build too, hence the ll, but is printed with eight
    // digits.
    std::snprintf(instructionPointer, sizeof instructionPointer, "\r\nCS:EIP:%04X:%08llX\r\n", 0x23u,
                  fault.address);
    expectInOrder(registers, {"\r\nEAX:", "\r\nEDI:", instructionPointer, "SS:ESP:", "  EBP:", "\r\nDS:"});
#endif
    expectTopFrame(report, kInAnonymousNamespace + "crashWithLocals", facts.faultLine);

#if defined(_M_X64) || defined(__x86_64__)
    // Values follow from crashWithLocals: 26 prints as hexadecimal 1A, and the text is cut after
    // 31 characters. Pair takes 16 bytes because four bytes of padding align its double. The array
    // shows only its size, and the pointer to unreadable memory shows its address, 10, in place of
    // a text.
    expectInOrder(section(report, "Local Variables And Parameters"),
                  {"crashWithLocals+",
                   "\tParameter 'text'@" + kPointerSize + " = \"a parameter text of more than t\"\r\n",
                   "\tLocal 'answer'@4 = 1A\r\n", "\tLocal 'half'@8 = 2.500000\r\n",
                   "\tLocal 'pair'@16 Pair\r\n\t\t count = 3\r\n\t\t ratio = 0.250000\r\n\r\n",
                   // Enumerators have no place in the value: their lines show no value.
                   "\tLocal 'shade'@4 Shade\r\n\t\t Light\r\n\t\t Dark\r\n\r\n", "\tLocal 'name'@12\r\n",
                   "\tLocal 'unreadable'@" + kPointerSize + " = 10\r\n", "\r\n\r\n", "wmain+"});
#else
    // Wine's debugging library gives the variables of i686 frames no location.
    expectInOrder(section(report, "Local Variables And Parameters"),
                  {"crashWithLocals+", "\tParameter 'text'@4 (location unknown)\r\n",
                   "\tLocal 'answer'@4 (location unknown)\r\n", "\tLocal 'half'@8 (location unknown)\r\n",
                   "\tLocal 'pair'@16 (location unknown)\r\n", "\tLocal 'shade'@4 (location unknown)\r\n",
                   "\tLocal 'name'@12 (location unknown)\r\n",
                   "\tLocal 'unreadable'@4 (location unknown)\r\n", "\r\n\r\n", "wmain+"});
#endif
    const std::string globals = section(report, "Global Variables\r\n");
    // crashCounter is 42, hexadecimal 2A. Changing the initial values in CrashTarget.cpp means
    // changing these texts as well.
    EXPECT_NE(globals.find("\r\n\t'crashCounter'@4 = 2A\r\n"), std::string::npos) << globals;
    EXPECT_NE(globals.find("\r\n\t'samplePair'@16 Pair\r\n\t\t count = 7\r\n\t\t ratio = 1.500000\r\n\r\n"),
              std::string::npos)
        << globals;

    expectDumpOf(game.folder() / L"exception.dmp", EXCEPTION_ACCESS_VIOLATION, fault.address);
}

TEST(CrashReport, BreakpointAndOutOfMemoryReportIntoTheUserFolderEachReplacingTheLast) {
    CrashTargetFolder game;
    // Nothing has made the user folder yet: the reporter makes it.
    const fs::path user = game.folder() / L"My Games" / L"Product";

    EXPECT_EQ(game.crash(L"breakpoint", user), static_cast<DWORD>(EXCEPTION_BREAKPOINT));
    const int breakpointLine = game.facts().faultLine;
    const std::string first = readFileBytes(user / L"exception.txt");
    EXPECT_NE(first.find("\r\nException code: 80000003 BREAKPOINT\r\n"), std::string::npos) << first;
    expectTopFrame(first, kInAnonymousNamespace + "stopAtBreakpoint", breakpointLine);
    expectDumpOf(user / L"exception.dmp", EXCEPTION_BREAKPOINT, faultLine(first).address);
    EXPECT_FALSE(fs::exists(game.folder() / L"exception.txt"));
    EXPECT_FALSE(fs::exists(game.folder() / L"exception.dmp"));

    EXPECT_EQ(game.crash(L"outofmemory", user), static_cast<DWORD>(EXCEPTION_BREAKPOINT));
    const std::string second = readFileBytes(user / L"exception.txt");
    // The first crash's function must be gone, which shows that the file was replaced and not
    // appended to.
    EXPECT_EQ(second.find("stopAtBreakpoint"), std::string::npos) << second;
    expectInOrder(second, {"\r\nException code: 80000003 BREAKPOINT\r\n", "\r\nCall stack:\r\n",
                           "  " + kInAnonymousNamespace + "outOfMemoryHandler+",
                           "  " + kInAnonymousNamespace + "allocateTooMuch+", "\r\nGlobal Variables\r\n"});
    const FaultLine fault = faultLine(second);
    // Both runs end with the same exception code, so only a different address shows that the dump
    // checked next belongs to the second run.
    EXPECT_NE(fault.address, faultLine(first).address);
    expectDumpOf(user / L"exception.dmp", EXCEPTION_BREAKPOINT, fault.address);
}

TEST(CrashReport, MinidumpIsWrittenWhenTheSymbolEngineDoesNotStart) {
    CrashTargetFolder game;
    const fs::path user = game.folder() / L"reports";

    EXPECT_EQ(game.crash(L"nosymbols", user), static_cast<DWORD>(EXCEPTION_BREAKPOINT));
    const std::string report = readFileBytes(user / L"exception.txt");
    EXPECT_NE(report.find("\r\nException code: 80000003 BREAKPOINT\r\n"), std::string::npos) << report;
    // The text ends with the fault address: modules, stack and variables need the symbols.
    const std::string::size_type faultAddress = report.find("\r\nFault address:  ");
    // Fatal, because npos + 2 would wrap around to 1 and the search below would start near the top
    // of the report.
    ASSERT_NE(faultAddress, std::string::npos) << report;
    // Adding 2 skips the line break in front of the line, so the search finds the one that ends
    // it. That break must be the last two characters of the file.
    EXPECT_EQ(report.find("\r\n", faultAddress + 2), report.size() - 2) << report;
    expectDumpOf(user / L"exception.dmp", EXCEPTION_BREAKPOINT, faultLine(report).address);
}

TEST(CrashReport, AnExceptionThatNothingCatchesIsReportedFromTheFrameThatThrewIt) {
    CrashTargetFolder game;
    const fs::path user = game.folder() / L"reports";
    const DWORD terminate = 0xE0474D01;

    EXPECT_EQ(game.crash(L"uncaught", user), terminate);
    const std::string report = readFileBytes(user / L"exception.txt");
    // No line number is compared, since throwNeverCaught records 0 as its line. The frame can be
    // listed only if the stack was not unwound before the report.
    expectInOrder(report, {"\r\nException code: E0474D01 TERMINATE\r\n", "\r\nCall stack:\r\n",
                           "  " + kInAnonymousNamespace + "throwNeverCaught+", "CrashTarget.cpp line ",
                           "  wmain+", "\r\nGlobal Variables\r\n"});
    expectDumpOf(user / L"exception.dmp", terminate, faultLine(report).address);
}

// The threads that failed while the first was reported wait for that report and end with it.
TEST(CrashReport, TwoThreadsFailingAtOnceLeaveOneReportOfOneOfThem) {
    CrashTargetFolder game;
    const fs::path user = game.folder() / L"reports";
    const ReportedCode access = badAccess();

    const DWORD code = game.crash(L"twothreads", user);
    // Either thread may be reported first, so the exit code decides which name and function the
    // rest of the test expects.
    ASSERT_TRUE(code == access.code || code == EXCEPTION_BREAKPOINT) << std::hex << code;
    const std::string report = readFileBytes(user / L"exception.txt");
    char codeLine[96];
    std::snprintf(codeLine, sizeof codeLine, "\r\nException code: %08lX %s\r\n",
                  static_cast<unsigned long>(code), code == access.code ? access.name : "BREAKPOINT");
    expectInOrder(
        report, {codeLine, "\r\nCall stack:\r\n",
                 "  " + kInAnonymousNamespace + (code == access.code ? "failByAccess+" : "failAtBreakpoint+"),
                 "\r\nGlobal Variables\r\n"});
    // The first and last occurrence coincide only when there is no second report in the file.
    EXPECT_EQ(report.find("Exception code:"), report.rfind("Exception code:")) << report;
    expectDumpOf(user / L"exception.dmp", code, faultLine(report).address);
}

// A fault of the reporting thread ends the process at once, with what was written so far.
TEST(CrashReport, AFaultWhileTheTextIsWrittenLeavesTheMinidumpAndTheTextSoFar) {
    CrashTargetFolder game;
    const fs::path user = game.folder() / L"reports";

    // The exit code is that of the second fault, inside the reporter, while the text and the
    // minidump still describe the original breakpoint.
    EXPECT_EQ(game.crash(L"reporterfault", user), badAccess().code);
    const std::string report = readFileBytes(user / L"exception.txt");
    EXPECT_NE(report.find("\r\nException code: 80000003 BREAKPOINT\r\n"), std::string::npos) << report;
    // The symbol engine faults as it starts, before the module list is written.
    EXPECT_EQ(report.find("\r\nModules:\r\n"), std::string::npos) << report;
    expectDumpOf(user / L"exception.dmp", EXCEPTION_BREAKPOINT, faultLine(report).address);
}

}  // namespace
