#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "TokenizerTranscript.h"
#include "foundation/Utf8.h"
#include "xml/XmlTokenizer.h"

namespace {

struct TokenCase {
    const char* name;
    std::string bytes;
    std::wstring transcript;
};

void PrintTo(const TokenCase& tokenCase, std::ostream* out) { *out << tokenCase.name; }

class XmlTokenizerTokens : public testing::TestWithParam<TokenCase> {};

TEST_P(XmlTokenizerTokens, ReadAsTranscribed) {
    const std::wstring transcript = tokenizerTranscript(GetParam().bytes);
    EXPECT_EQ(transcript, GetParam().transcript) << toUtf8(transcript);
}

std::string caseName(const testing::TestParamInfo<TokenCase>& info) { return info.param.name; }

const std::string kDeclaration = "<?xml version=\"1.0\"?>";  // 21 bytes
const std::string kUtf8Declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
const std::string kBom = "\xEF\xBB\xBF";

INSTANTIATE_TEST_SUITE_P(
    Encoding, XmlTokenizerTokens,
    testing::Values(
        TokenCase{"LegacyHighBytesWidenAsSigned", "<a>\xE9\x80\xFF</a>",
                  L"<a@0:0>\"\xFFE9\xFF80\xFFFF\"@0:3</a@0:6>#legacy"},
        TokenCase{"Utf8BytesWithoutMarkReadAsLegacy", "<a>\xC3\xA9</a>", L"<a@0:0>\"\xFFC3\xFFA9\"@0:3</a@0:5>#legacy"},
        TokenCase{"VersionOnlyDeclarationIsLegacy", kDeclaration + "<a>\xC3\xA9</a>",
                  L"<a@0:21>\"\xFFC3\xFFA9\"@0:24</a@0:26>#legacy"},
        TokenCase{"MarkAndVersionOnlyDeclarationIsUtf8", kBom + kDeclaration + "<a>\xC3\xA9</a>",
                  L"<a@0:21>\"\xE9\"@0:24</a@0:25>#utf8"},
        TokenCase{"DeclaredUtf8WithoutMark", kUtf8Declaration + "\n<a>\xC3\xA9\xE2\x82\xAC\x7F</a>",
                  L"<a@1:0>\"\xE9\x20AC\x7F\"@1:3</a@1:6>#utf8"},
        TokenCase{"MarkWithoutDeclaration", kBom + "<a x='\xD0\x96'/>", L"<a@0:0 x='\x416'></a@0:0>#utf8"},
        // Over-long forms and the surrogate range decode as they stand.
        TokenCase{"Utf8OverlongAndSurrogate", kBom + "<a>\xC1\x81\xED\xA0\x80</a>",
                  std::wstring(L"<a@0:0>\"A") + wchar_t(0xD800) + L"\"@0:3</a@0:5>#utf8"},
        TokenCase{"DeclarationSpaceAndLineBreaks", "<?xml\r\n version = \"\"\tencoding=\"utf-8\"\n?><a/>",
                  L"<a@2:2></a@2:2>#utf8"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Text, XmlTokenizerTokens,
    testing::Values(
        TokenCase{"LineBreakJoinsWithoutTheSpaceAroundIt", "<a>  Hello  \n\t  World  </a>",
                  L"<a@0:0>\"HelloWorld\"@0:3</a@1:10>#legacy"},
        TokenCase{"InnerSpacesStay", "<a> a  b\tc </a>", L"<a@0:0>\"a  b\tc\"@0:3</a@0:11>#legacy"},
        TokenCase{"WhiteSpaceBetweenTagsIsNoToken", "<a>\r\n  <b/> \t\r <c/>\n</a>",
                  L"<a@0:0><b@1:2></b@1:2><c@2:1></c@2:1></a@3:0>#legacy"},
        TokenCase{"ReferencedSpaceAtTheEndIsTrimmed", "<a>x&#32;</a>", L"<a@0:0>\"x\"@0:3</a@0:9>#legacy"},
        TokenCase{"ReferencedSpaceInsideStays", "<a>x&#32;y</a>", L"<a@0:0>\"x y\"@0:3</a@0:10>#legacy"},
        TokenCase{"ReferencedLineFeedStays", "<a>x&#10;y</a>", L"<a@0:0>\"x\ny\"@0:3</a@0:10>#legacy"},
        TokenCase{"NamedReferences", "<a>&lt;&gt;&amp;&quot;&apos;</a>", L"<a@0:0>\"<>&\"'\"@0:3</a@0:28>#legacy"},
        // References among folded lines, at a line's start, beside numeric ones and in values.
        TokenCase{"NamedReferencesInFoldedLines", "<a>x &amp; y \n\t&lt;z&gt;&#32;\r\n  &quot;</a>",
                  L"<a@0:0>\"x & y<z>\"\"@0:3</a@2:8>#legacy"},
        TokenCase{"NamedReferencesInValues", "<a b='&quot;x&apos;' c=\"&amp;&amp\x3B\"/>",
                  L"<a@0:0 b='\"x'' c='&&'></a@0:0>#legacy"},
        TokenCase{"NumericReferences", "<a>&#x41;&#65;&#xfFfF;&#00066;</a>",
                  L"<a@0:0>\"AA\xFFFF" L"B\"@0:3</a@0:30>#legacy"},
        TokenCase{"TextMaySurroundMarkupCharacters", "<a>x > y</a>", L"<a@0:0>\"x > y\"@0:3</a@0:8>#legacy"},
        TokenCase{"TextSplitByComment", "<a>x<!--c-->y</a>", L"<a@0:0>\"x\"@0:3!--c--@0:4\"y\"@0:12</a@0:13>#legacy"},
        TokenCase{"WhiteSpaceAfterRoot", "<a/>\r\n \t", L"<a@0:0></a@0:0>#legacy"},
        TokenCase{"DeclarationThenNothing", kDeclaration + "\n  \n", L"#legacy"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Markup, XmlTokenizerTokens,
    testing::Values(
        TokenCase{"AttributeKeepsOuterSpaces", "<a x=' y '/>", L"<a@0:0 x=' y '></a@0:0>#legacy"},
        TokenCase{"AttributeLineBreakJoins", "<a x='a \n b'/>", L"<a@0:0 x='ab'></a@0:0>#legacy"},
        TokenCase{"AttributeOtherQuoteAndBracketsStay", "<a x='\"<>' y=\"'&quot;\"/>",
                  L"<a@0:0 x='\"<>' y=''\"'></a@0:0>#legacy"},
        TokenCase{"RepeatedAttributesStay", "<a x='1' x='2'/>", L"<a@0:0 x='1' x='2'></a@0:0>#legacy"},
        TokenCase{"NoSpaceBetweenAttributes", "<a b='1'c='2'></a>", L"<a@0:0 b='1' c='2'></a@0:14>#legacy"},
        TokenCase{"SpaceAroundEquals", "<a b = '1'></a>", L"<a@0:0 b='1'></a@0:11>#legacy"},
        TokenCase{"AttributeOnNewLine", "<a\n x='1' y='2'\r\n\tz='3'\n/>",
                  L"<a@0:0 ^x='1' y='2' ^z='3'></a@0:0>#legacy"},
        TokenCase{"ColonAndDigitsInNames", "<a:b c1_:d='v'/>", L"<a:b@0:0 c1_:d='v'></a:b@0:0>#legacy"},
        TokenCase{"EndTagSpaceBeforeClose", "<a></a \r\n>", L"<a@0:0></a@0:3>#legacy"},
        TokenCase{"CommentBody", "<a><!-- a -- b --></a>", L"<a@0:0>!-- a -- b --@0:3</a@0:18>#legacy"},
        TokenCase{"CommentScansDashesInThrees", "<a><!----x--->-->y--></a>",
                  L"<a@0:0>!----x--->--@0:3\"y-->\"@0:17</a@0:21>#legacy"},
        TokenCase{"CommentKeepsLineBreaks", "<a><!--1\r\n2--></a>", L"<a@0:0>!--1\n2--@0:3</a@1:4>#legacy"},
        TokenCase{"DeclarationThenCommentIsAToken", kDeclaration + "<!--c--><a/>",
                  L"!--c--@0:21<a@0:29></a@0:29>#legacy"}),
    caseName);

}  // namespace

namespace {

// The attribute value and the character data of `<a v="run">run</a>`, read as UTF-8 (no
// character data: empty).
std::pair<std::wstring, std::wstring> valueAndText(const std::string& run) {
    const std::string bytes = kBom + "<a v=\"" + run + "\">" + run + "</a>";
    xml::CXmlTokenizer<const char*> tokenizer(bytes.data(), bytes.data() + bytes.size());
    tokenizer.next();
    tokenizer.nextAttribute();
    const std::wstring value(tokenizer.attributeValue().view());
    while (tokenizer.nextAttribute()) {
    }
    tokenizer.next();
    const bool anyText = tokenizer.tokenKind() == xml::TokenKind::Text;
    return {value, anyText ? std::wstring(tokenizer.tokenText().view()) : std::wstring()};
}

struct Interruption {
    const char* name;
    std::string bytes;
    std::wstring read;
};

// Runs of plain text are taken a word of eight bytes at a time: whatever interrupts a run must
// be seen wherever it stands in a word, and the run must go on after it.
TEST(XmlTokenizerRuns, InterruptionsAreSeenAtEveryPlaceInAWord) {
    const Interruption interruptions[] = {
        {"reference", "&amp;", L"&"},
        {"tab", "\t", L"\t"},
        {"two-byte character", "\xC3\xA9", L"\xE9"},
        {"delete", "\x7F", L"\x7F"},
        {"apostrophe and brackets", "'<>", L"'<>"},
        {"line break and the spaces around it", " \r\n ", L""},
    };
    for (const Interruption& interruption : interruptions) {
        for (std::size_t before = 0; before <= 17; ++before) {
            for (std::size_t after = 0; after <= 9; ++after) {
                std::string run(before, 'a');
                run += interruption.bytes;
                run.append(after, 'b');
                const std::wstring read =
                    std::wstring(before, L'a') + interruption.read + std::wstring(after, L'b');
                const std::pair<std::wstring, std::wstring> got = valueAndText(run);
                // Character data loses the white space at its ends; a value keeps it.
                const std::size_t first = read.find_first_not_of(L" \t");
                const std::wstring trimmed =
                    first == std::wstring::npos
                        ? L""
                        : read.substr(first, read.find_last_not_of(L" \t") - first + 1);
                if (interruption.bytes.find('<') == std::string::npos) {
                    EXPECT_EQ(got.second, trimmed) << interruption.name << " after " << before;
                }
                EXPECT_EQ(got.first, read) << interruption.name << " after " << before;
            }
        }
    }
}

}  // namespace
