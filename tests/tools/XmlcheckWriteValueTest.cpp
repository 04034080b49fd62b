/*
 * Runs the write and value commands of xmlcheck.exe as a separate process. The write tests put a
 * document into a scratch folder, let the program save it under another name and compare the
 * resulting file byte for byte. The value tests pass a type and a text on the command line and
 * compare the printed value. Exit code 1 reports a failed document or a malformed value on the
 * normal output, 2 an unknown type on the error output.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/Paths.h"
#include "foundation/Utf8.h"
#include "support/FileBytes.h"
#include "support/ProcessRun.h"
#include "support/ScratchFolder.h"

namespace {

ProcessResult runXmlcheck(const std::wstring& arguments) {
    return runProcess(L"\"" + combinePath(getModuleFolder(), L"xmlcheck.exe") + L"\" " + arguments);
}

std::wstring quoted(const std::filesystem::path& path) { return L"\"" + path.wstring() + L"\""; }

TEST(XmlcheckWrite, SavesTheDocumentInTheWriterLayout) {
    ScratchFolder folder;
    const auto in = folder.path("in.xml");
    const auto out = folder.path("out.xml");
    writeFileBytes(in,
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<config>\n"
                   "<a x=\"1\"\n y='\"'/><b>  hi  </b></config>");

    const ProcessResult result = runXmlcheck(L"write " + quoted(in) + L" " + quoted(out));
    EXPECT_EQ(0u, result.exitCode);
    EXPECT_EQ("", result.out);
    // The file starts with a byte order mark and has CR LF line ends, with none after the last
    // tag. The attribute y, on a new line in the input, keeps a line of its own, which also moves
    // the closing "/>" to the next line. Its value contains a double quote and so stays in single
    // quotes. The spaces around "hi" are gone.
    EXPECT_EQ(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<config>\r\n"
        "\t<a x=\"1\"\r\n\t\ty='\"'\r\n\t/>\r\n\t<b>hi</b>\r\n</config>",
        readFileBytes(out));
}

TEST(XmlcheckWrite, ErrorsLeaveTheOutputFileAlone) {
    ScratchFolder folder;
    const auto out = folder.path("out.xml");
    writeFileBytes(out, "<previous />");
    // The member out is the argument as it goes on the command line, already quoted; the checks in
    // the loop look at the earlier out.xml in each case.
    struct Case {
        const char* input;
        std::wstring out;
        std::string message;
    };
    // The folder "missing" is never created, so the output file cannot be opened.
    const auto missing = folder.path("missing").append("out.xml");
    const Case cases[] = {
        {"<a><b></a>", quoted(out),
         "error: invalid ending tag found for element at row: 1, column: 4 at row: 1, column: 7"},
        {"<a>&#233;</a>", quoted(out), "error: character string cannot be expressed in legacy encoding"},
        {"<a/>", quoted(missing), "error: cannot write " + toUtf8(missing.wstring())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const auto in = folder.path("in.xml");
        writeFileBytes(in, c.input);
        const ProcessResult result = runXmlcheck(L"write " + quoted(in) + L" " + c.out);
        EXPECT_EQ(1u, result.exitCode);
        EXPECT_EQ(c.message + "\r\n", result.out);
        EXPECT_EQ("<previous />", readFileBytes(out));
        // The listing shows that a failed run leaves neither a temporary file nor a new folder
        // behind.
        EXPECT_EQ("in.xml;out.xml;", folder.listing());
    }
}

TEST(XmlcheckValue, PrintsTheValueOrMalformed) {
    struct Case {
        const wchar_t* arguments;
        unsigned long exitCode;
        const char* out;
    };
    // An int out of range stops at the limit, while uint -1 wraps around to 4294967295. uint64
    // reads base 36: zz is 35 * 36 + 35 = 1295. Floats are printed with up to nine significant
    // digits, and 1e39 is beyond their range. The quaternion is scaled to length 1. A colour
    // written with # is divided by 255, so 80 gives 128 / 255, but decimal components stay as
    // given.
    const Case cases[] = {
        {L"int \" 42 \"", 0, "42"},
        {L"int -2147483649", 0, "-2147483648"},
        {L"uint -1", 0, "4294967295"},
        {L"uint64 zz", 0, "1295"},
        {L"float 0.1", 0, "0.100000001"},
        {L"float 1e39", 0, "inf"},
        {L"bool true", 0, "true"},
        {L"bool 0", 0, "false"},
        {L"vector2 1,2", 0, "1 2"},
        {L"vector3 \" 1.5 ,2, 3e1 \"", 0, "1.5 2 30"},
        {L"quaternion 0,0,0,2", 0, "0 0 0 1"},
        {L"color #ff8000", 0, "1 0.501960814 0"},
        {L"color \"255, 0, 0\"", 0, "255 0 0"},
        {L"ascii \"a b~\"", 0, "a b~"},
        {L"int x", 1, "malformed"},
        {L"bool True", 1, "malformed"},
        {L"color \"dark blue\"", 1, "malformed"},
        {L"ascii caf\x00e9", 1, "malformed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const ProcessResult result = runXmlcheck(std::wstring(L"value ") + c.arguments);
        EXPECT_EQ(c.exitCode, result.exitCode);
        EXPECT_EQ(std::string(c.out) + "\r\n", result.out);
    }
}

// An unknown type counts as wrong usage, not as a malformed value: the code is 2 and the normal
// output stays empty.
TEST(XmlcheckValue, UnknownTypeListsTheTypes) {
    const ProcessResult result = runXmlcheck(L"value number 1");
    EXPECT_EQ(2u, result.exitCode);
    EXPECT_EQ("", result.out);
    EXPECT_NE(std::string::npos, result.err.find("int uint uint64 float bool")) << result.err;
}

}  // namespace
