// xmlcheck view: the document as a game module sees it, references followed.
#include <gtest/gtest.h>

#include <string>

#include "foundation/Paths.h"
#include "foundation/Utf8.h"
#include "support/ProcessRun.h"
#include "support/ScratchFolder.h"
#include "xml/view/DocumentPath.h"

namespace {

class XmlcheckView : public testing::Test {
protected:
    // The arguments are the document and, optionally, a second folder in which referenced files
    // are found. They are passed on unquoted, so the tests quote their paths.
    ProcessResult view(const std::wstring& arguments) {
        return runProcess(L"\"" + combinePath(getModuleFolder(), L"xmlcheck.exe") + L"\" view " + arguments);
    }

    ScratchFolder folder_;
};

// The output with line ends as '\n' and without the last one.
std::string lines(const std::string& output) {
    // Drops each '\r' but only one final '\n', so an extra empty line at the end would still show
    // up in a comparison.
    std::string text;
    for (char c : output) {
        if (c != '\r')
            text += c;
    }
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// parts.xml is not beside game.xml but in the folder given as the second argument. The refer
// element itself disappears from the view: the text of Set becomes the text of game, and its child
// Width takes the place of the reference, before Script.
TEST_F(XmlcheckView, PrintsTheViewWithReferencesFollowed) {
    const std::wstring game = folder_.writeFile(L"data\\game.xml",
                                                "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                                "<game title=\"A &amp; \xC3\xA9 &quot;q&quot;\" n='1'>\n"
                                                "  <refer filename='parts.xml' path='Set'/>\n"
                                                "  <Script>main\\lua</Script>\n"
                                                "</game>\n");
    folder_.writeFile(L"common\\parts.xml", "<root><Set>set text<Width>640</Width></Set></root>");
    const ProcessResult result = view(L"\"" + game + L"\" \"" + folder_.root() + L"\\common\"");
    EXPECT_EQ(result.exitCode, 0u) << result.out;
    EXPECT_EQ(
        lines(result.out),
        "{\"name\":\"game\",\"text\":\"set text\",\"attributes\":[[\"title\",\"A & \\u00e9 \\\"q\\\"\"],"
        "[\"n\",\"1\"]],\"children\":[{\"name\":\"Width\",\"text\":\"640\",\"attributes\":[],"
        "\"children\":[]},{\"name\":\"Script\",\"text\":\"main\\\\lua\",\"attributes\":[],"
        "\"children\":[]}]}");
}

// The chain runs from the outside in: game.xml refers to inner.xml, which refers to a file that
// does not exist. Each step names the position of its refer element, counted from 1: column 7
// after <game> and column 4 after <i>. The outer path appears as it was given on the command line,
// while the referenced ones are expected in the form normalisePath produces.
TEST_F(XmlcheckView, FailurePrintsTheWholeErrorChain) {
    const std::wstring game = folder_.writeFile(L"game.xml", "<game><refer filename='inner.xml'/></game>");
    folder_.writeFile(L"inner.xml", "<i><refer filename='missing.xml'/></i>");
    const ProcessResult result = view(L"\"" + game + L"\"");
    EXPECT_EQ(result.exitCode, 1u);
    EXPECT_EQ(lines(result.out), "error: can't resolve reference in \"" + toUtf8(game) +
                                     "\" at row: 1, column: 7, reason:\n"
                                     "can't resolve reference in \"" +
                                     toUtf8(normalisePath(folder_.root() + L"\\inner.xml")) +
                                     "\" at row: 1, column: 4, reason:\n"
                                     "can't open file \"" +
                                     toUtf8(normalisePath(folder_.root() + L"\\missing.xml")) + "\"");
}

TEST_F(XmlcheckView, MissingFileAndWrongArgumentCounts) {
    const std::wstring missing = folder_.root() + L"\\missing.xml";
    // When the document itself is missing there is no reference to report, so the message is a
    // single line with its own wording, different from that for a missing referenced file.
    const ProcessResult result = view(L"\"" + missing + L"\"");
    EXPECT_EQ(result.exitCode, 1u);
    EXPECT_EQ(lines(result.out), "error: error opening file \"" + toUtf8(missing) + "\"");
    // With no argument or with three, the exit code is 2, which keeps wrong usage apart from a
    // document that fails with 1.
    EXPECT_EQ(view(L"").exitCode, 2u);
    EXPECT_EQ(view(L"a b c").exitCode, 2u);
}

}  // namespace
