// Variables formatted from the debugging library's view of this test program's own symbols.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <windows.h>
#include <dbghelp.h>

#include "CrashTargetFolder.h"
#include "crash/BoundedText.h"
#include "crash/ReportFile.h"
#include "crash/SymbolDump.h"

// An int, four bytes of padding and a double make up the 16 bytes that the expected texts show
// after the @.
struct DumpPair {
    int count;
    double ratio;
};
enum DumpShade { Light, Dark };

DumpPair dumpPair = {7, 1.5};
DumpShade dumpShade = Dark;
char dumpName[12] = "twelve";
double dumpHalf = 2.5;
// Only the first 31 characters are shown, so the expected text ends inside the word thirty.
const char* dumpLongText = "a text that is longer than thirty-one characters";
// Address 0x10 lies in the low range that Windows keeps inaccessible, so there is no text to read
// and the pointer itself is shown, in hexadecimal.
const char* dumpUnreadableText = reinterpret_cast<const char*>(static_cast<DWORD_PTR>(0x10));

// A symbol with code behind it, for the case in which formatSymbol refuses a function.
int dumpFunction() { return dumpShade; }

namespace {

// A pointer takes 4 or 8 bytes depending on the build, so the expected texts are put together at
// run time.
const std::string kPointerSize = std::to_string(sizeof(void*));

enum : DWORD { kNoBasicType = 0, kChar = 2, kWideChar = 3, kInt = 6, kFloat = 8 };

// SYMBOL_INFO ends in a one-character name array, and the library writes longer names on past it.
// The array that follows supplies that room, so it must stay directly behind info.
struct Symbol {
    SYMBOL_INFO info;
    char name[256];
};

class SymbolDump : public testing::Test {
protected:
    // The library keeps its symbol state per process, so one session serves the whole suite. The
    // TRUE makes it load the modules already in the process, without which the lookups by name
    // would find nothing.
    static void SetUpTestSuite() {
        SymSetOptions(SymGetOptions() | SYMOPT_LOAD_LINES);
        ASSERT_TRUE(SymInitialize(GetCurrentProcess(), nullptr, TRUE));
    }
    static void TearDownTestSuite() { SymCleanup(GetCurrentProcess()); }

    // SymFromName needs both sizes set beforehand: SizeOfStruct covers the structure alone,
    // MaxNameLen the room for the name. A failed lookup marks the test as failed but still returns
    // a symbol to the caller.
    static Symbol lookUp(const char* name) {
        Symbol symbol = {};
        symbol.info.SizeOfStruct = sizeof(SYMBOL_INFO);
        symbol.info.MaxNameLen = sizeof symbol.name;
        EXPECT_TRUE(SymFromName(GetCurrentProcess(), name, &symbol.info)) << name;
        return symbol;
    }

    // A refusal by formatSymbol becomes a marker text, so that it cannot be mistaken for a symbol
    // that was written with an empty text.
    static std::string formatted(const SYMBOL_INFO& symbol, const STACKFRAME64* frame = nullptr) {
        char buffer[2048];
        CBoundedText text(buffer);
        return formatSymbol(symbol, frame, text) ? std::string(text.text()) : "(not written)";
    }
};

TEST_F(SymbolDump, GlobalsShowTheirNameSizeTypeAndValue) {
    // An array gets its name and size only: dumpName shows no value although its bytes are
    // readable text, while the char pointers do show what they point to.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"dumpPair", "'dumpPair'@16 DumpPair\r\n\t\t count = 7\r\n\t\t ratio = 1.500000\r\n"},
        // Enumerators have no offset in the value: no value rather than a made-up one.
        {"dumpShade", "'dumpShade'@4 DumpShade\r\n\t\t Light\r\n\t\t Dark\r\n"},
        {"dumpName", "'dumpName'@12"},
        {"dumpHalf", "'dumpHalf'@8 = 2.500000"},
        {"dumpLongText", "'dumpLongText'@" + kPointerSize + " = \"a text that is longer than thir\""},
        {"dumpUnreadableText", "'dumpUnreadableText'@" + kPointerSize + " = 10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatted(lookUp(c.name).info), c.text);
}

TEST_F(SymbolDump, ALongTextIsCutAtItsBuffer) {
    char buffer[64];
    std::memset(buffer, '#', sizeof buffer);
    // The limit of 24 is below the real 64 bytes, so a write past the limit would hit the # marks
    // and not foreign memory.
    CBoundedText text(buffer, 24);
    EXPECT_TRUE(formatSymbol(lookUp("dumpPair").info, nullptr, text));
    // The first line is exactly 24 characters long; 23 of them and the terminator fill the limit,
    // which leaves out its line feed and both members.
    EXPECT_STREQ(buffer, std::string("'dumpPair'@16 DumpPair\r\n").substr(0, 23).c_str());
    EXPECT_EQ(std::string(buffer + 24, sizeof buffer - 24), std::string(sizeof buffer - 24, '#'));
}

TEST_F(SymbolDump, FrameRelativeLocalsAreReadFromTheFrame) {
    DumpPair local = {3, 0.25};
    Symbol symbol = lookUp("dumpPair");
    // The global's type information is borrowed, and the new flags and address present it as a
    // local that lies 0x40 bytes from the frame's base.
    symbol.info.Flags = SYMFLAG_REGREL | SYMFLAG_LOCAL;
    symbol.info.Address = 0x40;
    STACKFRAME64 frame = {};
    // The base is chosen so that adding the symbol's 0x40 lands on local. The result must then
    // show 3 and 0.25, not the 7 and 1.5 of the global.
    frame.AddrFrame.Offset = reinterpret_cast<DWORD_PTR>(&local) - 0x40;
    EXPECT_EQ(formatted(symbol.info, &frame),
              "Local 'dumpPair'@16 DumpPair\r\n\t\t count = 3\r\n\t\t ratio = 0.250000\r\n");

    // With both flags set, the parameter flag decides the word in front of the name.
    symbol.info.Flags = SYMFLAG_REGREL | SYMFLAG_LOCAL | SYMFLAG_PARAMETER;
    EXPECT_EQ(formatted(symbol.info, &frame).substr(0, 20), "Parameter 'dumpPair'");
}

TEST_F(SymbolDump, RegisterValuesAndFunctionsAreNotWritten) {
    Symbol symbol = lookUp("dumpHalf");
    // A register with a known number makes formatSymbol refuse the symbol altogether, unlike the
    // unnamed registers in the next test, which still give a line.
    symbol.info.Flags = SYMFLAG_REGISTER | SYMFLAG_LOCAL;
    symbol.info.Register = 17;  // EAX in the program database's numbering
    EXPECT_EQ(formatted(symbol.info), "(not written)");
    EXPECT_EQ(formatted(lookUp("dumpFunction").info), "(not written)");
}

TEST_F(SymbolDump, AVariableInARegisterTheLibraryDoesNotNameIsSaidToHaveNoKnownLocation) {
    // Zero and all bits set both stand for no register here. The variable is still written with
    // its name and size, so a reader learns that it exists.
    for (const ULONG unnamed : {0UL, ~0UL}) {
        Symbol symbol = lookUp("dumpHalf");
        symbol.info.Flags = SYMFLAG_REGISTER | SYMFLAG_LOCAL;
        symbol.info.Register = unnamed;
        EXPECT_EQ(formatted(symbol.info), "Local 'dumpHalf'@8 (location unknown)") << unnamed;
    }
}

TEST_F(SymbolDump, ASymbolThatCannotBeReadIsPuntedAndTheOthersGoOn) {
    // Built by hand and not looked up, with an address that cannot be read.
    Symbol bad = {};
    bad.info.Size = 4;
    bad.info.Address = 0x10;
    std::strcpy(bad.info.Name, "unreadable");
    Symbol frameless = lookUp("dumpHalf");
    // The address of such a symbol counts from a frame, and the null passed as the callback's last
    // argument supplies none.
    frameless.info.Flags = SYMFLAG_REGREL;
    std::strcpy(frameless.info.Name, "frameless");

    const std::filesystem::path path = std::filesystem::temp_directory_path() / L"symbol_dump_test.txt";
    ASSERT_TRUE(openReportFile(path.c_str()));
    // The callback returns true even for a symbol it had to give up on, because false would end
    // the library's enumeration and lose the symbols after it.
    EXPECT_TRUE(symbolCallback(&bad.info, sizeof bad, nullptr));
    EXPECT_TRUE(symbolCallback(&frameless.info, sizeof frameless, nullptr));
    Symbol good = lookUp("dumpHalf");
    EXPECT_TRUE(symbolCallback(&good.info, sizeof good, nullptr));
    closeReportFile();
    const std::string written = readFileBytes(path);
    std::filesystem::remove(path);
    EXPECT_EQ(written,
              "punting on symbol unreadable\r\npunting on symbol frameless\r\n\t'dumpHalf'@8 = 2.500000\r\n");
}

// Takes the address of the value and not the value itself: a text is passed as the address of its
// pointer, with the size of a pointer as its length.
std::string value(DWORD basicType, ULONG64 length, const void* address) {
    char buffer[256];
    CBoundedText text(buffer);
    formatValue(text, basicType, length, reinterpret_cast<DWORD_PTR>(address));
    return text.text();
}

TEST(FormatValue, ByLengthAndBasicType) {
    const BYTE byte = 0xAB;
    const WORD word = 0xBEEF;
    const DWORD number = 0x1A;
    const float single = 0.5f;
    const double twice = -1.25;
    const ULONG64 wide = 0x123456789AULL;
    const char* text = "hello";
    const wchar_t* wideText = L"wide";
    const char* nowhere = reinterpret_cast<const char*>(static_cast<DWORD_PTR>(0x10));
    const BYTE block[16] = {};
    // Length and type together choose the form. Eight bytes are a decimal number for kFloat,
    // hexadecimal for kNoBasicType and, in a 64-bit build, a quoted text for kChar. Lengths of 3,
    // 12 and 16 give no text at all.
    const struct {
        DWORD basicType;
        ULONG64 length;
        const void* address;
        std::string text;
    } cases[] = {
        {kInt, 1, &byte, " = AB"},
        {kChar, 1, &byte, " = AB"},
        {kInt, 2, &word, " = BEEF"},
        {kInt, 4, &number, " = 1A"},
        {kFloat, 4, &single, " = 0.500000"},
        {kFloat, 8, &twice, " = -1.250000"},
        {kNoBasicType, 8, &wide, " = 123456789A"},
        {kChar, sizeof(void*), &text, " = \"hello\""},
        {kWideChar, sizeof(void*), &wideText, " = \"wide\""},
        {kChar, sizeof(void*), &nowhere, " = 10"},
        {kInt, 3, block, ""},
        {kInt, 12, block, ""},
        {kInt, 16, block, ""},
        // The whole 64-bit length counts: this is no 4-byte value.
        {kInt, 0x100000004ULL, &number, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(value(c.basicType, c.length, c.address), c.text)
            << "type " << c.basicType << " length " << c.length;
}

TEST(FormatValue, TextThatRunsIntoUnreadableMemoryShowsThePointer) {
    const DWORD page = 4096;
    // Two adjoining pages, of which the second loses its access below, let a string end exactly at
    // the last readable byte.
    auto* pages =
        static_cast<char*>(VirtualAlloc(nullptr, 2 * page, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    ASSERT_NE(pages, nullptr);
    DWORD old = 0;
    ASSERT_TRUE(VirtualProtect(pages + page, page, PAGE_NOACCESS, &old));
    // Three letters and their terminator fill the last four bytes of the first page, so a reader
    // that looks even one byte past the terminator would fault.
    std::memcpy(pages + page - 4, "abc", 4);
    const char* ending = pages + page - 4;
    EXPECT_EQ(value(kChar, sizeof(void*), &ending), " = \"abc\"");
    // Without its terminator the string runs on into the closed page. The four readable letters
    // are then dropped and the pointer is shown in their place.
    pages[page - 1] = 'd';
    char expected[64];
    std::snprintf(expected, sizeof expected, " = %llX",
                  static_cast<unsigned long long>(reinterpret_cast<DWORD_PTR>(ending)));
    EXPECT_EQ(value(kChar, sizeof(void*), &ending), expected);
    VirtualFree(pages, 0, MEM_RELEASE);
}

}  // namespace
