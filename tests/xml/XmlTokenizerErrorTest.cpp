/*
 * Feeds malformed documents to the tokenizer and checks the message and position it stops with.
 * Each table row is read twice, through pointers and through string iterators, and the two
 * transcripts must be equal before the last line is compared with the expected error. Rows and
 * columns in the messages count from one, while the exception's own fields count from zero, which
 * the closing test checks on a tokenizer it drives itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TokenizerTranscript.h"
#include "xml/ParseError.h"
#include "xml/XmlTokenizer.h"

namespace {

struct ErrorCase {
    const char* name;
    // A std::string rather than a C string, because some inputs hold NUL bytes; those rows pass an
    // explicit length, or the input would end at the first NUL.
    std::string bytes;
    const char* message;  // the whole what() text
};

// GoogleTest finds this overload by argument-dependent lookup and prints the short name instead of
// dumping the bytes of the struct.
void PrintTo(const ErrorCase& errorCase, std::ostream* out) { *out << errorCase.name; }

class XmlTokenizerError : public testing::TestWithParam<ErrorCase> {};

TEST_P(XmlTokenizerError, StopsWithTheMessageAndPosition) {
    const std::string& bytes = GetParam().bytes;
    const std::string transcript =
        xml::tokenizerTranscript(bytes, TokenizerInput::Pointers, AttributeReading::All);
    EXPECT_EQ(xml::tokenizerTranscript(bytes, TokenizerInput::StringIterators, AttributeReading::All),
              transcript)
        << "the two instantiations disagree";
    // The last line: the error, its message and its position.
    const std::size_t lastLine = transcript.rfind('\n', transcript.size() - 2) + 1;
    // The comparison ends at the @ sign, so the position the transcript adds after it is left out;
    // the message already carries its own. When the error is the sole line, rfind gives npos and
    // adding one wraps it to 0, the start of the transcript.
    const std::string expected = "error " + xml::transcriptQuoted(GetParam().message) + " @";
    EXPECT_EQ(transcript.substr(lastLine, expected.size()), expected) << transcript;
}

// GoogleTest appends this to the test name, so names must be unique within one instantiation and
// hold just letters, digits and underscores.
std::string caseName(const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; }

// Text placed directly behind it begins at column 22 in a message: the D of the Doctype row is the
// third character there, hence column 24.
const std::string kDeclaration = "<?xml version=\"1.0\"?>";  // 21 bytes
// The mark takes up no column: an input of nothing else ends at column 1.
const std::string kBom = "\xEF\xBB\xBF";

// A wrong keyword is read to its end before it is compared, so the position lies behind it: <?xmlx
// has six characters and gives column 7. An unknown encoding is reported at the start of its value
// instead, column 31. A carriage return with its line feed counts as one break. A first byte of EF
// commits the input to the full mark, while FF is just an invalid character. The byte E9 widens to
// U+FFE9, which the message holds as three UTF-8 bytes.
INSTANTIATE_TEST_SUITE_P(
    Prolog, XmlTokenizerError,
    testing::Values(
        ErrorCase{"Empty", "", "unexpected end-of-file at row: 1, column: 1"},
        ErrorCase{"OnlyOpen", "<", "unexpected end-of-file at row: 1, column: 2"},
        ErrorCase{"LeadingSpace", " <a/>", "invalid character at row: 1, column: 1"},
        ErrorCase{"Utf16Mark", std::string("\xFF\xFE<\0a\0/\0>\0", 10),
                  "invalid character at row: 1, column: 1"},
        ErrorCase{"CutMark", "\xEF\xBB", "invalid encoding prefix at row: 1, column: 1"},
        ErrorCase{"WrongMark", "\xEF\xBB\xBE<a/>", "invalid encoding prefix at row: 1, column: 1"},
        ErrorCase{"OnlyMark", kBom, "unexpected end-of-file at row: 1, column: 1"},
        ErrorCase{"MarkThenSpace", kBom + " <a/>", "invalid character at row: 1, column: 1"},
        ErrorCase{"CommentBeforeRootWithoutDeclaration", "<!--c--><a/>",
                  "unexpected character at row: 1, column: 2"},
        ErrorCase{"EmptyKeyword", "<?xml?><a/>", "unexpected character at row: 1, column: 6"},
        ErrorCase{"NotXml", "<?xmlx version=\"1\"?>", "expected 'xml' but found 'xmlx' at row: 1, column: 7"},
        ErrorCase{"NotVersionAfterLineBreak", "<?xml\r\nversio=\"1\"?>",
                  "expected 'version' but found 'versio' at row: 2, column: 7"},
        ErrorCase{"NoEquals", "<?xml version \"1\"?>", "expected '=' but found '\"' at row: 1, column: 15"},
        ErrorCase{"ApostropheQuotes", "<?xml version='1.0'?><a/>",
                  "expected '\"' but found ''' at row: 1, column: 15"},
        ErrorCase{"SpaceInVersion", "<?xml version=\"1 0\"?>", "unexpected character at row: 1, column: 17"},
        ErrorCase{"CutVersion", "<?xml version=\"1.0", "unexpected end-of-file at row: 1, column: 19"},
        ErrorCase{"CutAfterVersion", "<?xml version=\"1.0\"", "unexpected end-of-file at row: 1, column: 20"},
        ErrorCase{"Standalone", "<?xml version=\"1.0\" standalone=\"yes\"?>",
                  "expected 'encoding' but found 'standalone' at row: 1, column: 31"},
        ErrorCase{"EncodingInCapitals", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>",
                  "unknown encoding type 'UTF-8' at row: 1, column: 31"},
        ErrorCase{"EncodingBadByte", "<?xml version=\"1.0\" encoding=\"utf_8\"?>",
                  "unexpected character at row: 1, column: 34"},
        ErrorCase{"AfterEncoding", "<?xml version=\"1\" encoding=\"utf-8\" x?>",
                  "expected '?' but found 'x' at row: 1, column: 36"},
        ErrorCase{"SpaceBeforeClose", "<?xml version=\"1.0\" ? >",
                  "expected '>' but found ' ' at row: 1, column: 22"},
        ErrorCase{"HighByteWidenedInMessage", "<?xml version=\"1.0\" encoding=\"utf-8\"?\xE9",
                  "expected '>' but found '\xEF\xBF\xA9' at row: 1, column: 38"},
        ErrorCase{"OnlyDeclarationCut", "<?xml version=\"1.0\"?",
                  "unexpected end-of-file at row: 1, column: 21"}),
    caseName);

// A bad sequence is reported where it starts, and columns count decoded characters: after <a>, a
// two-byte and a three-byte character fill columns 4 and 5, so the FF behind them is at 6.
// Sequences of four bytes are refused, and so is C0 80, which decodes to zero. In the last row the
// breaks are a lone carriage return, a pair and a lone line feed, which leads to row 4.
INSTANTIATE_TEST_SUITE_P(
    Decoding, XmlTokenizerError,
    testing::Values(
        ErrorCase{"LegacyDelete", "<a>\x7F</a>", "invalid character at row: 1, column: 4"},
        ErrorCase{"LegacyNul", std::string("<a>x\0</a>", 9), "invalid character at row: 1, column: 5"},
        ErrorCase{"Utf8FourBytes", kBom + "<a>\xF0\x9F\x98\x80</a>",
                  "invalid character at row: 1, column: 4"},
        ErrorCase{"Utf8LoneContinuation", kBom + "<a>\x80</a>", "invalid character at row: 1, column: 4"},
        ErrorCase{"Utf8BadContinuation", kBom + "<a>\xC3(</a>", "invalid character at row: 1, column: 4"},
        ErrorCase{"Utf8CutSequence", kBom + "<a>\xE2\x82", "invalid character at row: 1, column: 4"},
        ErrorCase{"Utf8OverlongZero", kBom + "<a>\xC0\x80</a>", "invalid character at row: 1, column: 4"},
        ErrorCase{"Utf8ColumnsCountCharacters", kBom + "<a>\xC3\xA9\xE2\x82\xAC\xFF</a>",
                  "invalid character at row: 1, column: 6"},
        // A lone surrogate cannot go into the UTF-8 message: U+FFFD stands in for it.
        ErrorCase{"LoneSurrogateInMessage", kBom + "<a b\xED\xA0\x80='1'/>",
                  "expected '=' but found '\xEF\xBF\xBD' at row: 1, column: 5"},
        ErrorCase{"RowsAfterEachLineBreakKind", "<a>\r\r\n\n\x7F</a>",
                  "invalid character at row: 4, column: 1"}),
    caseName);

// Inside a comment, two dashes followed by something other than > are consumed together with that
// third character. Three dashes before > are therefore used up, the > becomes part of the comment,
// and the search runs on to the end of the input at column 19. Character data must be ended by a
// tag or comment, even behind the root element.
INSTANTIATE_TEST_SUITE_P(
    Markup, XmlTokenizerError,
    testing::Values(
        ErrorCase{"HyphenInName", "<my-element/>", "unexpected character at row: 1, column: 4"},
        ErrorCase{"UnderscoreFirst", "<_a/>", "unexpected character at row: 1, column: 2"},
        ErrorCase{"SpaceInEndTag", "<a></ a>", "unexpected character at row: 1, column: 6"},
        ErrorCase{"EndTagNotClosed", "<a></a b>", "expected '>' but found 'b' at row: 1, column: 8"},
        ErrorCase{"SlashWithoutClose", "<a/ >", "expected '>' but found ' ' at row: 1, column: 4"},
        ErrorCase{"Doctype", kDeclaration + "<!DOCTYPE x>",
                  "expected '-' but found 'D' at row: 1, column: 24"},
        ErrorCase{"Cdata", kDeclaration + "<a><![CDATA[x]]></a>",
                  "expected '-' but found '[' at row: 1, column: 27"},
        ErrorCase{"ProcessingInstruction", kDeclaration + "<?pi?>",
                  "unexpected character at row: 1, column: 23"},
        ErrorCase{"CommentNotEndedByThreeDashes", "<a><!-- a ---></a>",
                  "unexpected end-of-file at row: 1, column: 19"},
        ErrorCase{"AttributeWithoutValue", "<a b>", "expected '=' but found '>' at row: 1, column: 5"},
        ErrorCase{"UnquotedValue", "<a b=1>", "expected '\"' or ''' but found '1' at row: 1, column: 7"},
        ErrorCase{"ValueCutByEnd", "<a b='1", "unexpected end-of-file at row: 1, column: 8"},
        ErrorCase{"NameCutByEnd", "<abc", "unexpected end-of-file at row: 1, column: 5"},
        ErrorCase{"TextRunningToTheEnd", "<a>x", "unexpected end-of-file at row: 1, column: 5"},
        ErrorCase{"TextAfterRootRunningToTheEnd", "<a/>\n  x ",
                  "unexpected end-of-file at row: 2, column: 5"}),
    caseName);

// An invalid reference is reported at its ampersand, whatever part of it is wrong, whereas one cut
// off by the end of the input is reported at that end. Values from 1 to FFFF are accepted, so
// 65536 is the first one too large. The x must be lower case.
INSTANTIATE_TEST_SUITE_P(
    References, XmlTokenizerError,
    testing::Values(
        ErrorCase{"UpperCaseX", "<a>&#X41;</a>", "invalid character reference at row: 1, column: 4"},
        ErrorCase{"Zero", "<a>&#0;</a>", "invalid character reference at row: 1, column: 4"},
        ErrorCase{"AboveFFFF", "<a>&#65536;</a>", "invalid character reference at row: 1, column: 4"},
        ErrorCase{"EmptyHex", "<a>&#x;</a>", "invalid character reference at row: 1, column: 4"},
        ErrorCase{"EmptyDecimal", "<a>&#;</a>", "invalid character reference at row: 1, column: 4"},
        ErrorCase{"NotADigit", "<a>&#1a;</a>", "invalid character reference at row: 1, column: 4"},
        ErrorCase{"UnknownEntity", "<a>&nbsp;</a>", "invalid character reference at row: 1, column: 4"},
        ErrorCase{"NoSemicolon", "<a>&amp</a>", "invalid character reference at row: 1, column: 4"},
        ErrorCase{"CutInsideReference", "<a>x\n &lt", "unexpected end-of-file at row: 2, column: 5"},
        ErrorCase{"TextEndingWithTheInput", "<a>x &gt;", "unexpected end-of-file at row: 1, column: 10"},
        ErrorCase{"InAttributeValue", "<a b='x&ap;'/>", "invalid character reference at row: 1, column: 8"}),
    caseName);

TEST(XmlTokenizerErrorPosition, IsKeptZeroBased) {
    const std::string bytes = "<a>\n  &bad;</a>";
    try {
        // The tokenizer reads through pointers into bytes, so the string has to stay alive and
        // unchanged while it runs.
        xml::CXmlTokenizer<const char*> tokenizer(bytes.data(), bytes.data() + bytes.size());
        // The body is empty because the error is expected out of next() itself; a false return
        // means the input was read to its end, and the test then fails below.
        while (tokenizer.next()) {
        }
        FAIL() << "no error";
    } catch (const xml::parse_error& error) {
        // The bad reference follows one line feed and two spaces, which gives row 1 and column 2
        // from zero; the message adds one to each.
        EXPECT_EQ(error.row, 1u);
        EXPECT_EQ(error.column, 2u);
        EXPECT_STREQ(error.what(), "invalid character reference at row: 2, column: 3");
    }
}

}  // namespace
