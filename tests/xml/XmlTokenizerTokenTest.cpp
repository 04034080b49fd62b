/*
 * Compares what the tokenizer reads from well-formed input with a full transcript of tokens,
 * attributes, positions and the encoding used. Each table row is read through pointers and through
 * string iterators, and both must give the same transcript. The last test drives a tokenizer
 * directly and moves an interruption through a run of plain characters, to check that it is
 * noticed at every offset within an eight-byte word, in attribute values and in character data.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/TokenizerTranscript.h"
#include "xml/XmlTokenizer.h"

namespace {

struct TokenCase {
    const char* name;
    std::string bytes;
    std::string transcript;
};

// Keeps failure output to the case name; without it GoogleTest would print the raw bytes of the
// struct.
void PrintTo(const TokenCase& tokenCase, std::ostream* out) { *out << tokenCase.name; }

class XmlTokenizerTokens : public testing::TestWithParam<TokenCase> {};

TEST_P(XmlTokenizerTokens, ReadAsTranscribed) {
    const std::string& bytes = GetParam().bytes;
    const std::string transcript =
        xml::tokenizerTranscript(bytes, TokenizerInput::Pointers, AttributeReading::All);
    EXPECT_EQ(transcript, GetParam().transcript);
    // The second reading is compared with the first and not with the table, so a difference
    // between the instantiations shows up apart from a wrong expectation.
    EXPECT_EQ(xml::tokenizerTranscript(bytes, TokenizerInput::StringIterators, AttributeReading::All),
              transcript)
        << "the two instantiations disagree";
}

// Becomes the suffix of the test name, which must be unique within an instantiation and free of
// spaces and punctuation.
std::string caseName(const testing::TestParamInfo<TokenCase>& info) { return info.param.name; }

// Positions are zero-based, so a token right behind it stands at column 21. It names no encoding
// and leaves the input legacy unless a mark comes first.
const std::string kDeclaration = "<?xml version=\"1.0\"?>";  // 21 bytes
const std::string kUtf8Declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
// Switches decoding to UTF-8 even if the declaration names no encoding. It is not counted in
// columns: a token behind the mark and the 21-byte declaration is still at column 21.
const std::string kBom = "\xEF\xBB\xBF";

// Legacy bytes widen as signed values, so E9 becomes U+FFE9, and the bytes C3 A9 count as two
// characters. Read as UTF-8 they are one, which moves the end tag from column 26 to 25. U+007F is
// accepted in UTF-8 although legacy input refuses it. C1 81 yields (1 << 6) | 1 = 0x41, the letter
// A, and ED A0 80 yields D800. A version may be empty, and white space is allowed around the
// equals sign and before the closing question mark.
INSTANTIATE_TEST_SUITE_P(
    Encoding, XmlTokenizerTokens,
    testing::Values(TokenCase{"LegacyHighBytesWidenAsSigned", "<a>\xE9\x80\xFF</a>",
                              "start \"a\" @0:0\n"
                              "text \"\\u{FFE9}\\u{FF80}\\u{FFFF}\" @0:3\n"
                              "end \"a\" @0:6\n"
                              "read as legacy\n"},
                    TokenCase{"Utf8BytesWithoutMarkReadAsLegacy", "<a>\xC3\xA9</a>",
                              "start \"a\" @0:0\n"
                              "text \"\\u{FFC3}\\u{FFA9}\" @0:3\n"
                              "end \"a\" @0:5\n"
                              "read as legacy\n"},
                    TokenCase{"VersionOnlyDeclarationIsLegacy", kDeclaration + "<a>\xC3\xA9</a>",
                              "start \"a\" @0:21\n"
                              "text \"\\u{FFC3}\\u{FFA9}\" @0:24\n"
                              "end \"a\" @0:26\n"
                              "read as legacy\n"},
                    TokenCase{"MarkAndVersionOnlyDeclarationIsUtf8", kBom + kDeclaration + "<a>\xC3\xA9</a>",
                              "start \"a\" @0:21\n"
                              "text \"\\u{E9}\" @0:24\n"
                              "end \"a\" @0:25\n"
                              "read as UTF-8\n"},
                    TokenCase{"DeclaredUtf8WithoutMark",
                              kUtf8Declaration + "\n<a>\xC3\xA9\xE2\x82\xAC\x7F</a>",
                              "start \"a\" @1:0\n"
                              "text \"\\u{E9}\\u{20AC}\\u{7F}\" @1:3\n"
                              "end \"a\" @1:6\n"
                              "read as UTF-8\n"},
                    TokenCase{"MarkWithoutDeclaration", kBom + "<a x='\xD0\x96'/>",
                              "start \"a\" @0:0\n"
                              "  attribute \"x\"=\"\\u{416}\"\n"
                              "end \"a\" @0:0\n"
                              "read as UTF-8\n"},
                    // Over-long forms and the surrogate range decode as they stand.
                    TokenCase{"Utf8OverlongAndSurrogate", kBom + "<a>\xC1\x81\xED\xA0\x80</a>",
                              "start \"a\" @0:0\n"
                              "text \"A\\u{D800}\" @0:3\n"
                              "end \"a\" @0:5\n"
                              "read as UTF-8\n"},
                    TokenCase{"DeclarationSpaceAndLineBreaks",
                              "<?xml\r\n version = \"\"\tencoding=\"utf-8\"\n?><a/>",
                              "start \"a\" @2:2\n"
                              "end \"a\" @2:2\n"
                              "read as UTF-8\n"}),
    caseName);

// A line break in character data vanishes together with the spaces and tabs on both sides, so two
// words on separate lines join without a gap. A referenced space is trimmed like a literal one at
// the end of a line or of the text, but a referenced line feed stays and folds nothing. The
// position is where the run starts, before its leading blanks: HelloWorld is at 0:3 although the H
// stands at column 5. A run of nothing but white space gives no token, and a declaration alone is
// accepted without a root element.
INSTANTIATE_TEST_SUITE_P(
    Text, XmlTokenizerTokens,
    testing::Values(TokenCase{"LineBreakJoinsWithoutTheSpaceAroundIt", "<a>  Hello  \n\t  World  </a>",
                              "start \"a\" @0:0\n"
                              "text \"HelloWorld\" @0:3\n"
                              "end \"a\" @1:10\n"
                              "read as legacy\n"},
                    TokenCase{"InnerSpacesStay", "<a> a  b\tc </a>",
                              "start \"a\" @0:0\n"
                              "text \"a  b\\u{9}c\" @0:3\n"
                              "end \"a\" @0:11\n"
                              "read as legacy\n"},
                    TokenCase{"WhiteSpaceBetweenTagsIsNoToken", "<a>\r\n  <b/> \t\r <c/>\n</a>",
                              "start \"a\" @0:0\n"
                              "start \"b\" @1:2\n"
                              "end \"b\" @1:2\n"
                              "start \"c\" @2:1\n"
                              "end \"c\" @2:1\n"
                              "end \"a\" @3:0\n"
                              "read as legacy\n"},
                    TokenCase{"ReferencedSpaceAtTheEndIsTrimmed", "<a>x&#32;</a>",
                              "start \"a\" @0:0\n"
                              "text \"x\" @0:3\n"
                              "end \"a\" @0:9\n"
                              "read as legacy\n"},
                    TokenCase{"ReferencedSpaceInsideStays", "<a>x&#32;y</a>",
                              "start \"a\" @0:0\n"
                              "text \"x y\" @0:3\n"
                              "end \"a\" @0:10\n"
                              "read as legacy\n"},
                    TokenCase{"ReferencedLineFeedStays", "<a>x&#10;y</a>",
                              "start \"a\" @0:0\n"
                              "text \"x\\u{A}y\" @0:3\n"
                              "end \"a\" @0:10\n"
                              "read as legacy\n"},
                    TokenCase{"NamedReferences", "<a>&lt;&gt;&amp;&quot;&apos;</a>",
                              "start \"a\" @0:0\n"
                              "text \"<>&\\u{22}'\" @0:3\n"
                              "end \"a\" @0:28\n"
                              "read as legacy\n"},
                    // References among folded lines, at a line's start, beside numeric ones and in values.
                    TokenCase{"NamedReferencesInFoldedLines",
                              "<a>x &amp; y \n\t&lt;z&gt;&#32;\r\n  &quot;</a>",
                              "start \"a\" @0:0\n"
                              "text \"x & y<z>\\u{22}\" @0:3\n"
                              "end \"a\" @2:8\n"
                              "read as legacy\n"},
                    TokenCase{"NamedReferencesInValues", "<a b='&quot;x&apos;' c=\"&amp;&amp\x3B\"/>",
                              "start \"a\" @0:0\n"
                              "  attribute \"b\"=\"\\u{22}x'\"\n"
                              "  attribute \"c\"=\"&&\"\n"
                              "end \"a\" @0:0\n"
                              "read as legacy\n"},
                    TokenCase{"NumericReferences", "<a>&#x41;&#65;&#xfFfF;&#00066;</a>",
                              "start \"a\" @0:0\n"
                              "text \"AA\\u{FFFF}B\" @0:3\n"
                              "end \"a\" @0:30\n"
                              "read as legacy\n"},
                    TokenCase{"TextMaySurroundMarkupCharacters", "<a>x > y</a>",
                              "start \"a\" @0:0\n"
                              "text \"x > y\" @0:3\n"
                              "end \"a\" @0:8\n"
                              "read as legacy\n"},
                    TokenCase{"TextSplitByComment", "<a>x<!--c-->y</a>",
                              "start \"a\" @0:0\n"
                              "text \"x\" @0:3\n"
                              "comment \"c\" @0:4\n"
                              "text \"y\" @0:12\n"
                              "end \"a\" @0:13\n"
                              "read as legacy\n"},
                    TokenCase{"WhiteSpaceAfterRoot", "<a/>\r\n \t",
                              "start \"a\" @0:0\n"
                              "end \"a\" @0:0\n"
                              "read as legacy\n"},
                    TokenCase{"DeclarationThenNothing", kDeclaration + "\n  \n", "read as legacy\n"}),
    caseName);

// Values keep the blanks at their ends but lose a line break with the blanks around it, as text
// does. Repeated attributes are all reported, in order. The end token of a self-closed element
// carries the position of its start tag. In the row on dashes, the comment takes --x and then ---
// as groups of three, after which > is plain and the next --> closes it; the text behind begins at
// 3 + 4 + 7 + 3 = column 17. Line breaks in comments stay, each as a single line feed.
INSTANTIATE_TEST_SUITE_P(
    Markup, XmlTokenizerTokens,
    testing::Values(TokenCase{"AttributeKeepsOuterSpaces", "<a x=' y '/>",
                              "start \"a\" @0:0\n"
                              "  attribute \"x\"=\" y \"\n"
                              "end \"a\" @0:0\n"
                              "read as legacy\n"},
                    TokenCase{"AttributeLineBreakJoins", "<a x='a \n b'/>",
                              "start \"a\" @0:0\n"
                              "  attribute \"x\"=\"ab\"\n"
                              "end \"a\" @0:0\n"
                              "read as legacy\n"},
                    TokenCase{"AttributeOtherQuoteAndBracketsStay", "<a x='\"<>' y=\"'&quot;\"/>",
                              "start \"a\" @0:0\n"
                              "  attribute \"x\"=\"\\u{22}<>\"\n"
                              "  attribute \"y\"=\"'\\u{22}\"\n"
                              "end \"a\" @0:0\n"
                              "read as legacy\n"},
                    TokenCase{"RepeatedAttributesStay", "<a x='1' x='2'/>",
                              "start \"a\" @0:0\n"
                              "  attribute \"x\"=\"1\"\n"
                              "  attribute \"x\"=\"2\"\n"
                              "end \"a\" @0:0\n"
                              "read as legacy\n"},
                    TokenCase{"NoSpaceBetweenAttributes", "<a b='1'c='2'></a>",
                              "start \"a\" @0:0\n"
                              "  attribute \"b\"=\"1\"\n"
                              "  attribute \"c\"=\"2\"\n"
                              "end \"a\" @0:14\n"
                              "read as legacy\n"},
                    TokenCase{"SpaceAroundEquals", "<a b = '1'></a>",
                              "start \"a\" @0:0\n"
                              "  attribute \"b\"=\"1\"\n"
                              "end \"a\" @0:11\n"
                              "read as legacy\n"},
                    TokenCase{"AttributeOnNewLine", "<a\n x='1' y='2'\r\n\tz='3'\n/>",
                              "start \"a\" @0:0\n"
                              "  attribute after a line break \"x\"=\"1\"\n"
                              "  attribute \"y\"=\"2\"\n"
                              "  attribute after a line break \"z\"=\"3\"\n"
                              "end \"a\" @0:0\n"
                              "read as legacy\n"},
                    TokenCase{"ColonAndDigitsInNames", "<a:b c1_:d='v'/>",
                              "start \"a:b\" @0:0\n"
                              "  attribute \"c1_:d\"=\"v\"\n"
                              "end \"a:b\" @0:0\n"
                              "read as legacy\n"},
                    TokenCase{"EndTagSpaceBeforeClose", "<a></a \r\n>",
                              "start \"a\" @0:0\n"
                              "end \"a\" @0:3\n"
                              "read as legacy\n"},
                    TokenCase{"CommentBody", "<a><!-- a -- b --></a>",
                              "start \"a\" @0:0\n"
                              "comment \" a -- b \" @0:3\n"
                              "end \"a\" @0:18\n"
                              "read as legacy\n"},
                    TokenCase{"CommentScansDashesInThrees", "<a><!----x--->-->y--></a>",
                              "start \"a\" @0:0\n"
                              "comment \"--x--->\" @0:3\n"
                              "text \"y-->\" @0:17\n"
                              "end \"a\" @0:21\n"
                              "read as legacy\n"},
                    TokenCase{"CommentKeepsLineBreaks", "<a><!--1\r\n2--></a>",
                              "start \"a\" @0:0\n"
                              "comment \"1\\u{A}2\" @0:3\n"
                              "end \"a\" @1:4\n"
                              "read as legacy\n"},
                    TokenCase{"DeclarationThenCommentIsAToken", kDeclaration + "<!--c--><a/>",
                              "comment \"c\" @0:21\n"
                              "start \"a\" @0:29\n"
                              "end \"a\" @0:29\n"
                              "read as legacy\n"}),
    caseName);

}  // namespace

namespace {

// The attribute value and the character data of `<a v="run">run</a>`, read as UTF-8 (no
// character data: empty).
std::pair<std::wstring, std::wstring> valueAndText(const std::string& run) {
    // The run lands in both places, so it must hold no double quote, which would end the value
    // early. The mark selects UTF-8, without which the two-byte character would read as two and
    // U+007F would be refused.
    const std::string bytes = kBom + "<a v=\"" + run + "\">" + run + "</a>";
    xml::CXmlTokenizer<const char*> tokenizer(bytes.data(), bytes.data() + bytes.size());
    // The calls must come in this order: next() reaches the start tag, and nextAttribute() then
    // makes v the current attribute, whose value can be read.
    tokenizer.next();
    tokenizer.nextAttribute();
    // Copied into a string of its own before the tokenizer moves on, so the result does not depend
    // on what later calls do with the viewed characters.
    const std::wstring value(tokenizer.attributeValue().view());
    // Reads until no attribute is left; v is the only one, so the first call already returns
    // false.
    while (tokenizer.nextAttribute()) {
    }
    tokenizer.next();
    // A run that is empty or all white space produces no text token, and next() has then moved to
    // the end tag. The empty string returned for it matches the trimmed expectation of the caller.
    const bool anyText = tokenizer.tokenKind() == xml::TokenKind::Text;
    return {value, anyText ? std::wstring(tokenizer.tokenText().view()) : std::wstring()};
}

struct Interruption {
    const char* name;
    std::string bytes;
    // What the bytes become inside a value, before any trimming at the ends; empty for the line
    // break, which disappears with its blanks.
    std::wstring read;
};

// Runs of plain text are taken a word of eight bytes at a time: whatever interrupts a run must
// be seen wherever it stands in a word, and the run must go on after it.
TEST(XmlTokenizerRuns, InterruptionsAreSeenAtEveryPlaceInAWord) {
    // Each entry makes the reader leave the plain path for a different reason: decoding a
    // reference or a longer sequence, folding a line, or looking at a character that is special
    // elsewhere but plain in this place.
    const Interruption interruptions[] = {
        {"reference", "&amp;", L"&"},
        {"tab", "\t", L"\t"},
        {"two-byte character", "\xC3\xA9", L"\xE9"},
        {"delete", "\x7F", L"\x7F"},
        {"apostrophe and brackets", "'<>", L"'<>"},
        {"line break and the spaces around it", " \r\n ", L""},
    };
    for (const Interruption& interruption : interruptions) {
        // Eighteen starting offsets put the interruption at each place of a word at least twice,
        // whatever the alignment of the run, and also beyond two full words of plain characters.
        for (std::size_t before = 0; before <= 17; ++before) {
            // Up to nine characters follow, so the rest of the run may be empty, shorter than a
            // word, exactly a word or longer.
            for (std::size_t after = 0; after <= 9; ++after) {
                std::string run(before, 'a');
                run += interruption.bytes;
                run.append(after, 'b');
                // Different letters before and behind make a lost, doubled or misplaced character
                // visible. With the line break, two before and one behind give aab.
                const std::wstring read =
                    std::wstring(before, L'a') + interruption.read + std::wstring(after, L'b');
                const std::pair<std::wstring, std::wstring> got = valueAndText(run);
                // Character data loses the white space at its ends; a value keeps it.
                const std::size_t first = read.find_first_not_of(L" \t");
                // The test for npos is needed because substr throws when its start lies beyond the
                // end, as it would for a lone tab. For a tab and two letters b, first is 1 and the
                // last kept index is 2, so the length is 2 - 1 + 1 = 2.
                const std::wstring trimmed =
                    first == std::wstring::npos
                        ? L""
                        : read.substr(first, read.find_last_not_of(L" \t") - first + 1);
                // In character data a < starts markup, so the text ends there and cannot equal the
                // whole run; in a value it is plain. Reading that run does not fail, because its
                // apostrophe makes a text token first and valueAndText asks for no token after it.
                if (interruption.bytes.find('<') == std::string::npos) {
                    EXPECT_EQ(got.second, trimmed) << interruption.name << " after " << before;
                }
                // Compared with the untrimmed text, since a tab at either end of a value has to
                // survive.
                EXPECT_EQ(got.first, read) << interruption.name << " after " << before;
            }
        }
    }
}

}  // namespace
