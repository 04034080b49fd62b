/*
 * Runs the check and json commands of xmlcheck.exe as a separate process and compares exit code
 * and output. Most tests hand their document as bytes to runOnInput, which writes it to the
 * fixture's single input file and starts the command on it; singleLine then strips the line end
 * for the comparison. Exit code 0 means success, 1 an error reported on the normal output, and 2
 * wrong arguments, with the usage on the error output. Positions in error messages count from 1,
 * those in the JSON from 0.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <windows.h>

#include "foundation/Paths.h"
#include "support/ProcessRun.h"

namespace {

// Runs bin/xmlcheck.exe on files written into a scratch folder of its own.
class Xmlcheck : public testing::Test {
protected:
    // The process id in the name keeps test processes running at the same time apart. GetTempPathW
    // returns a path that ends in a backslash, so the name is appended directly. A folder that
    // already exists is simply used.
    void SetUp() override {
        wchar_t temp[MAX_PATH + 1];
        ASSERT_NE(GetTempPathW(MAX_PATH + 1, temp), 0u);
        folder_ = std::wstring(temp) + L"xmlcheck-" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(folder_.c_str(), nullptr);
    }

    // RemoveDirectoryW removes only an empty folder, so the file goes first. A test that writes
    // further files here must delete them itself, or the folder stays behind.
    void TearDown() override {
        DeleteFileW((folder_ + L"\\input.xml").c_str());
        RemoveDirectoryW(folder_.c_str());
    }

    std::wstring writeInput(const std::string& bytes) {
        const std::wstring path = folder_ + L"\\input.xml";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the program starts. Binary mode keeps '\n' as one byte, and a std::string carries
        // zero bytes along.
        std::ofstream(path.c_str(), std::ios::binary) << bytes;
        return path;
    }

    ProcessResult run(const std::wstring& arguments) {
        return runProcess(L"\"" + combinePath(getModuleFolder(), L"xmlcheck.exe") + L"\" " + arguments);
    }

    ProcessResult runOnInput(const wchar_t* command, const std::string& bytes) {
        return run(std::wstring(command) + L" \"" + writeInput(bytes) + L"\"");
    }

    std::wstring folder_;
};

// The text of a one-line output, without its line end (CR LF from the runtime's text mode).
std::string singleLine(const std::string& output) {
    // Strips the line ends at the end only; a line break left inside marks the test as failed but
    // does not stop it.
    std::string line = output;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    EXPECT_EQ(line.find('\n'), std::string::npos) << output;
    return line;
}

TEST_F(Xmlcheck, CheckPrintsOkForAGoodDocument) {
    const ProcessResult result = runOnInput(L"check", "<?xml version=\"1.0\"?>\n<a x='1'><b/></a>\n");
    EXPECT_EQ(result.exitCode, 0u);
    EXPECT_EQ(singleLine(result.out), "ok");
}

TEST_F(Xmlcheck, CheckPrintsTheParseErrorAndExitsWithOne) {
    const ProcessResult result = runOnInput(L"check", "<a><b></a>");
    EXPECT_EQ(result.exitCode, 1u);
    EXPECT_EQ(singleLine(result.out),
              "error: invalid ending tag found for element at row: 1, column: 4 at row: 1, column: 7");
}

// The lone byte E9 is widened with its sign to U+FFE9, which the output writes as the UTF-8 bytes
// EF BF A9. It follows 37 characters of declaration, hence column 38.
TEST_F(Xmlcheck, ErrorTextIsUtf8) {
    const ProcessResult result = runOnInput(L"json", "<?xml version=\"1.0\" encoding=\"utf-8\"?\xE9");
    EXPECT_EQ(result.exitCode, 1u);
    EXPECT_EQ(singleLine(result.out), "error: expected '>' but found '\xEF\xBF\xA9' at row: 1, column: 38");
}

TEST_F(Xmlcheck, DocumentEndsAtTheFirstNulByte) {
    // The length of 9 is given because the string would otherwise end at the zero byte. A second
    // root element after that byte would be an error if it were read.
    const ProcessResult result = runOnInput(L"check", std::string("<a/>\0<b/>", 9));
    EXPECT_EQ(result.exitCode, 0u);
    EXPECT_EQ(singleLine(result.out), "ok");
}

TEST_F(Xmlcheck, UnreadableFileIsAnError) {
    const ProcessResult result = run(L"check \"" + folder_ + L"\\missing.xml\"");
    EXPECT_EQ(result.exitCode, 1u);
    // rfind with position 0 tests only the beginning, since the rest of the message depends on the
    // scratch folder.
    EXPECT_EQ(singleLine(result.out).rfind("error: cannot read '", 0), 0u) << result.out;
}

TEST_F(Xmlcheck, JsonShowsTheTreeWithEscapedStrings) {
    const ProcessResult result = runOnInput(L"json",
                                            "\xEF\xBB\xBF<r a='q\"b\\s&#9;&#x7F;'\n"
                                            " e='\xC3\xA9\xED\xA0\xBD\xED\xB8\x80~'>\n"
                                            "  t&#31;x<!--c--><k/>\n"
                                            "</r>");
    EXPECT_EQ(result.exitCode, 0u);
    EXPECT_EQ(singleLine(result.out),
              "{\"utf8\":true,\"root\":{\"element\":\"r\",\"row\":0,\"column\":0,\"attributes\":["
              "[\"a\",\"q\\\"b\\\\s\\u0009\\u007f\",false],"
              "[\"e\",\"\\u00e9\\ud83d\\ude00~\",true]],"
              "\"children\":[{\"text\":\"t\\u001fx\",\"row\":1,\"column\":10},"
              "{\"element\":\"k\",\"row\":2,\"column\":17,\"attributes\":[],\"children\":[]}]}}");
}

TEST_F(Xmlcheck, JsonOfALegacyDocumentWithoutRoot) {
    const ProcessResult result = runOnInput(L"json", "<?xml version=\"1.0\"?>\n");
    EXPECT_EQ(result.exitCode, 0u);
    EXPECT_EQ(singleLine(result.out), "{\"utf8\":false,\"root\":null}");
}

// Without a declared encoding the byte E9 is not taken as U+00E9 but widened with its sign to
// U+FFE9.
TEST_F(Xmlcheck, JsonEscapesWidenedLegacyBytes) {
    const ProcessResult result = runOnInput(L"json", "<r>\xE9</r>");
    EXPECT_EQ(result.exitCode, 0u);
    EXPECT_EQ(singleLine(result.out),
              "{\"utf8\":false,\"root\":{\"element\":\"r\",\"row\":0,\"column\":0,\"attributes\":[],"
              "\"children\":[{\"text\":\"\\uffe9\",\"row\":0,\"column\":3}]}}");
}

TEST_F(Xmlcheck, WrongArgumentsShowTheUsageAndExitWithTwo) {
    // No command, an unknown command, a missing file name and one file name too many.
    for (const wchar_t* arguments : {L"", L"bogus x.xml", L"check", L"json a.xml b.xml"}) {
        const ProcessResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 2u) << arguments;
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("xmlcheck check FILE"), std::string::npos) << result.err;
    }
}

}  // namespace
