/*
 * Pins the exact bytes written for character data and attribute values, from wide text to UTF-8 or
 * to a legacy form limited to 7-bit characters. Plain encoding throws on what the target cannot
 * hold, while text formatting and value quoting write surrogates as numeric references. The tables
 * run row by row under a scoped trace that names the failing row.
 */
#include "xml/XmlTextFormat.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(XmlTextFormat, LegacyTextIsSevenBitOrRefused) {
    EXPECT_EQ("a~ \t\n", xml::encodeText(L"a~ \t\n", false));
    // U+007F fits in seven bits and is refused all the same. U+FF80 is what the tokenizer makes of
    // the legacy byte 0x80, so text read from such a byte cannot be encoded back.
    for (const wchar_t* refused : {L"caf\x00e9", L"\x007f", L"\xff80", L"a\x4e2d"}) {
        SCOPED_TRACE(testing::PrintToString(refused));
        try {
            xml::encodeText(refused, false);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ("character string cannot be expressed in legacy encoding", error.what());
        }
    }
}

TEST(XmlTextFormat, Utf8TextIsStrict) {
    EXPECT_EQ("caf\xc3\xa9", xml::encodeText(L"caf\x00e9", true));
    // D83D and DE00 combine to U+1F600, which takes four bytes; the D83D below has no partner and
    // throws.
    EXPECT_EQ("\xf0\x9f\x98\x80", xml::encodeText(L"\xd83d\xde00", true));
    EXPECT_THROW(xml::encodeText(L"a\xd83d", true), std::exception);
}

TEST(XmlTextFormat, TextIsTrimmedEscapedAndIndentedAfterLineFeeds) {
    struct Case {
        const wchar_t* text;
        unsigned level;
        const char* bytes;
        bool multiLine;
    };
    // Each line feed that survives trimming is followed by as many tabs as the level, so level 2
    // gives two, and a carriage return before it is dropped.
    const Case cases[] = {
        {L"hi", 1, "hi", false},
        {L" \n\t a > b & c <d> \r\n ", 1, "a &gt; b &amp; c &lt;d&gt;", false},
        {L"say \"it's\"", 0, "say \"it's\"", false},
        {L"one\ntwo", 2, "one\n\t\ttwo", true},
        {L"one\r\ntwo\r\n", 1, "one\n\ttwo", true},
        {L"one\n\n", 3, "one", false},  // the line feeds were trimmed away
        {L"one\ttwo", 0, "one\ttwo", false},
        {L"   ", 1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        const xml::FormattedText formatted = xml::formatText(c.text, c.level, false);
        EXPECT_EQ(c.bytes, formatted.bytes);
        EXPECT_EQ(c.multiLine, formatted.multiLine);
    }
}

TEST(XmlTextFormat, ValueQuotesAvoidEntitiesWhenTheyCan) {
    struct Case {
        const wchar_t* value;
        char quote;
        const char* bytes;
    };
    // The double quote delimits unless the value holds more double quotes than apostrophes: one of
    // each keeps it, two against one switches. Once an entity is needed, both kinds of quote are
    // escaped, even the one that does not delimit, as in the row with the ampersand.
    const Case cases[] = {
        {L"plain", '"', "plain"},
        {L"a\"b", '\'', "a\"b"},
        {L"a'b", '"', "a'b"},
        {L"a<b", '"', "a&lt;b"},
        {L"\"'", '"', "&quot;&apos;"},
        {L"\"\"'", '\'', "&quot;&quot;&apos;"},
        {L"a\"&b", '\'', "a&quot;&amp;b"},
        {L"x>y\nz", '"', "x>y\nz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.value));
        const xml::QuotedValue quoted = xml::quoteValue(c.value, true);
        EXPECT_EQ(c.quote, quoted.quote);
        EXPECT_EQ(c.bytes, quoted.bytes);
    }
}

// Surrogate code units as texts and values hold them, and the references they are written as.
struct SurrogateCase {
    const wchar_t* text;
    const char* bytes;
};
// A pair gets two references, since a single one would lie above FFFF, which the tokenizer
// refuses. Some literals are split because a hex escape would take the following a or b as further
// digits.
const SurrogateCase surrogateCases[] = {
    {L"\xd83d\xde00", "&#xD83D;&#xDE00;"},  // a pair
    {L"\xd800"
     L"ab",
     "&#xD800;ab"},  // lone high at the start
    {L"a\xdfff"
     L"b",
     "a&#xDFFF;b"},                                       // lone low in the middle
    {L"ab\xdbff", "ab&#xDBFF;"},                          // lone high at the end
    {L"\xdc00\xd800", "&#xDC00;&#xD800;"},                // low before high: no pair
    {L"\x00e9\xd83d\xde00", "\xc3\xa9&#xD83D;&#xDE00;"},  // the rest stays UTF-8
};

TEST(XmlTextFormat, SurrogatesBecomeReferencesInTextsAndValues) {
    for (const SurrogateCase& c : surrogateCases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(c.bytes, xml::formatText(c.text, 1, true).bytes);
        const xml::QuotedValue quoted = xml::quoteValue(c.text, true);
        EXPECT_EQ('"', quoted.quote);
        EXPECT_EQ(c.bytes, quoted.bytes);
    }
    // Legacy text: only the 7-bit characters besides the references.
    EXPECT_EQ("a&#xDFFF;b", xml::formatText(L"a\xdfff"
                                            L"b",
                                            0, false)
                                .bytes);
    // Unlike an ampersand, a surrogate reference does not force quotes into entities: the double
    // quote stays as it is between apostrophes.
    const xml::QuotedValue legacy = xml::quoteValue(L"\xd83d\xde00\"", false);
    EXPECT_EQ('\'', legacy.quote);
    EXPECT_EQ("&#xD83D;&#xDE00;\"", legacy.bytes);
}

}  // namespace
