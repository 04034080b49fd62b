/*
 * Pins the exact bytes that CXmlDocument produces, both through writeTo into a string stream and
 * through saveFile into a scratch folder. Trees are parsed from literal text or built with the
 * small helpers, then compared with whole expected outputs, so a single changed tab or break fails
 * a test. Stream output has bare line feeds, while saved files have CR LF. The last tests parse
 * what was written and compare it with the tree it came from.
 */
#include <filesystem>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "support/FileBytes.h"
#include "support/ScratchFolder.h"
#include "xml/XmlDocument.h"
#include "xml/XmlNodeElement.h"
#include "xml/XmlNodeText.h"

namespace {

// The first three bytes are the UTF-8 byte order mark. The break is a bare line feed because this
// is compared with stream output, not with a saved file.
const std::string utf8Prolog = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n";

std::string written(const xml::CXmlDocument& document) {
    std::ostringstream stream;
    document.writeTo(stream);
    return stream.str();
}

// The parent takes ownership and the reference points at the node it now holds, so calls can be
// nested: addElement(addElement(root, L"a"), L"b") puts b inside a.
xml::CXmlNodeElement& addElement(xml::CXmlNodeElement& parent, const std::wstring& name) {
    return parent.appendChild(std::make_unique<xml::CXmlNodeElement>(name));
}

void addText(xml::CXmlNodeElement& parent, const std::wstring& text) {
    parent.appendChild(std::make_unique<xml::CXmlNodeText>(text));
}

// A legacy document whose root is named `name`.
xml::CXmlDocument documentWithRoot(const std::wstring& name) {
    xml::CXmlDocument document;
    document.root = std::make_unique<xml::CXmlNodeElement>(name);
    return document;
}

TEST(XmlWriter, Utf8DocumentFileHasMarkDeclarationAndCrLfWithoutAFinalBreak) {
    ScratchFolder folder;
    const auto file = folder.path("rcfg.xml");
    // The input has no byte order mark, so the declaration alone must set isUtf8. It has no line
    // breaks either, so the breaks and tabs expected below come from the writer.
    xml::CXmlDocument document(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><config><a x=\"1\" y=\"2\"/><b>hi</b></config>");
    ASSERT_TRUE(document.isUtf8);

    ASSERT_TRUE(document.saveFile(file.wstring()));
    EXPECT_EQ(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n"
        "<config>\r\n\t<a x=\"1\" y=\"2\" />\r\n\t<b>hi</b>\r\n</config>",
        readFileBytes(file));
    // An exact listing shows that saving left no second file, such as a temporary one, beside the
    // target.
    EXPECT_EQ("rcfg.xml;", folder.listing());
}

TEST(XmlWriter, LegacyDocumentIsBareSevenBitText) {
    xml::CXmlDocument document("<config><a x=\"1\" y=\"2\"/><b>hi</b></config>");
    ASSERT_FALSE(document.isUtf8);
    EXPECT_EQ("<config>\n\t<a x=\"1\" y=\"2\" />\n\t<b>hi</b>\n</config>", written(document));
}

TEST(XmlWriter, Utf8NamesAndTextsAreEncoded) {
    xml::CXmlDocument document = documentWithRoot(L"r");
    document.isUtf8 = true;
    // U+00E9 must come out as the two bytes C3 A9. The escape ends the literal because a hex
    // escape takes in all hex digits that follow it.
    addText(*document.root, L"caf\x00e9");
    EXPECT_EQ(utf8Prolog + "<r>caf\xc3\xa9</r>", written(document));
}

TEST(XmlWriter, AttributesOnTheirOwnLinesStayThere) {
    // Read from a file, the flags come from the line breaks inside the start tags.
    xml::CXmlDocument document(
        "<r>\n"
        "<empty\n  a=\"1\" b=\"2\"/>\n"
        "<full a=\"1\"\n  b=\"2\"><c/></full>\n"
        "</r>");
    // An attribute that began a line goes one tab deeper than its element, and a tag with such an
    // attribute closes on a line of its own. The others stay where they were: b in "empty" remains
    // beside a, and a in "full" remains beside the name. The two-space indents of the input become
    // tabs.
    EXPECT_EQ(
        "<r>\n"
        "\t<empty\n\t\ta=\"1\" b=\"2\"\n\t/>\n"
        "\t<full a=\"1\"\n\t\tb=\"2\"\n\t>\n\t\t<c />\n\t</full>\n"
        "</r>",
        written(document));
}

TEST(XmlWriter, ElementLayouts) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table can't capture anything and work
        // only on the root they are given.
        void (*build)(xml::CXmlNodeElement& root);
        const char* expected;
    };
    const Case cases[] = {
        {"a text of two lines goes on lines of its own",
         [](xml::CXmlNodeElement& root) { addText(addElement(root, L"e"), L"one\ntwo"); },
         "<r>\n\t<e>\n\t\tone\n\t\ttwo\n\t</e>\n</r>"},
        {"text is trimmed and escaped",
         [](xml::CXmlNodeElement& root) { addText(addElement(root, L"e"), L"  a > b & c \r\n"); },
         "<r>\n\t<e>a &gt; b &amp; c</e>\n</r>"},
        {"a text beside an element is followed by an empty line",
         [](xml::CXmlNodeElement& root) {
             // The text is added last, so the empty line that follows it falls right before the
             // root's end tag.
             addElement(root, L"e");
             addText(root, L"t");
         },
         "<r>\n\t<e />\n\tt\n\n</r>"},
        {"each level is one more tab",
         [](xml::CXmlNodeElement& root) { addElement(addElement(addElement(root, L"a"), L"b"), L"c"); },
         "<r>\n\t<a>\n\t\t<b>\n\t\t\t<c />\n\t\t</b>\n\t</a>\n</r>"},
        {"an empty text keeps the element open", [](xml::CXmlNodeElement& root) { addText(root, L" "); },
         "<r></r>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new document, so no nodes carry over from the case before.
        xml::CXmlDocument document = documentWithRoot(L"r");
        c.build(*document.root);
        EXPECT_EQ(c.expected, written(document));
    }
}

// Double quotes are the normal choice. A value holding only a double quote switches to single
// ones, and a value holding both kinds keeps double quotes with both characters escaped. The
// attributes are expected in the order they were set.
TEST(XmlWriter, AttributeValuesPickTheirQuotes) {
    xml::CXmlDocument document = documentWithRoot(L"r");
    document.root->setAttribute(L"dq", L"a\"b");
    document.root->setAttribute(L"ap", L"a'b");
    document.root->setAttribute(L"lt", L"a<b");
    document.root->setAttribute(L"both", L"\"'");
    EXPECT_EQ("<r dq='a\"b' ap=\"a'b\" lt=\"a&lt;b\" both=\"&quot;&apos;\" />", written(document));
}

TEST(XmlWriter, LineFeedsInValuesReachTheFileAsCrLf) {
    ScratchFolder folder;
    const auto file = folder.path("scfg.xml");
    xml::CXmlDocument document = documentWithRoot(L"r");
    document.root->setAttribute(L"v", L"1\n2");
    ASSERT_TRUE(document.saveFile(file.wstring()));
    // The line feed in the value is not written as a character reference; in the file it becomes
    // CR LF like a layout break.
    EXPECT_EQ("<r v=\"1\r\n2\" />", readFileBytes(file));
}

TEST(XmlWriter, LegacyEncodingErrorLeavesThePreviousFile) {
    ScratchFolder folder;
    const auto file = folder.path("scfg.xml");
    writeFileBytes(file, "<previous />");
    xml::CXmlDocument document("<config><ok/><b>x</b></config>");
    // The character is put in after parsing, and in the second child, so that valid markup comes
    // before it in the output.
    document.root->firstElement(L"b")->children.front().asText()->text = L"\x00e9";

    try {
        document.saveFile(file.wstring());
        // Reached only when saveFile returns normally. ADD_FAILURE records the failure without
        // throwing, so the handler below doesn't see it.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ("character string cannot be expressed in legacy encoding", error.what());
    }
    EXPECT_EQ("<previous />", readFileBytes(file));
    EXPECT_EQ("scfg.xml;", folder.listing());
}

TEST(XmlWriter, SavesThatCannotHappenReturnFalseAndKeepTheFile) {
    ScratchFolder folder;
    const xml::CXmlDocument document("<config/>");

    // The folder "missing" was not created, so the target can't be opened; that is reported as
    // false, not as an exception.
    EXPECT_FALSE(document.saveFile(folder.path("missing").append("rcfg.xml").wstring()));

    const auto readOnly = folder.path("rcfg.xml");
    writeFileBytes(readOnly, "<previous />");
    // On Windows, taking away the write permissions sets the file's read-only attribute.
    std::filesystem::permissions(readOnly,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_FALSE(document.saveFile(readOnly.wstring()));
    EXPECT_EQ("<previous />", readFileBytes(readOnly));

    const auto kept = folder.path("scfg.xml");
    writeFileBytes(kept, "<previous />");
    EXPECT_FALSE(xml::CXmlDocument().saveFile(kept.wstring()));  // no root: nothing to save
    EXPECT_EQ("<previous />", readFileBytes(kept));
    // The failed saves added nothing to the folder: neither "missing" nor a leftover file appears.
    EXPECT_EQ("rcfg.xml;scfg.xml;", folder.listing());
}

TEST(XmlWriter, WrittenFilesReadBackToTheSameTree) {
    ScratchFolder folder;
    const auto file = folder.path("rcfg.xml");
    // The sample has a byte order mark but no declaration, an attribute on its own line and a
    // value that needs single quotes.
    const char* text =
        "\xEF\xBB\xBF<config version=\"2\">\n"
        "\t<video\n\t\twidth=\"800\" title='say \"hi\"'\n\t>\n\t\t<mode>full screen</mode>\n"
        "\t</video>\n\t<sound on=\"1\" />\n</config>";
    const xml::CXmlDocument original(text);
    ASSERT_TRUE(original.saveFile(file.wstring()));
    const xml::CXmlDocument reread(readFileBytes(file).c_str());
    // Comparing the written forms covers names, values, texts and layout, but not the row and
    // column stored in the nodes.
    EXPECT_EQ(written(original), written(reread));
}

// The tokenizer takes numeric references up to U+FFFF, so texts and values can hold surrogate code
// units, paired or not; whatever the writer makes of them must read back the same.
TEST(XmlWriter, SurrogateCodeUnitsReadBackAsTheyWere) {
    // In order: a proper pair, a lone high unit before text, a lone low unit inside text, a lone
    // high unit at the end, and a pair in the wrong order. Some literals are split because a and b
    // are hex digits and would otherwise be read as part of the escape.
    const std::wstring held[] = {L"\xd83d\xde00",
                                 L"\xd800"
                                 L"ab",
                                 L"a\xdfff"
                                 L"b",
                                 L"ab\xdbff", L"\xdc00\xd800"};
    for (const bool isUtf8 : {true, false}) {
        SCOPED_TRACE(isUtf8 ? "UTF-8" : "legacy");
        xml::CXmlDocument document = documentWithRoot(L"config");
        document.isUtf8 = isUtf8;
        for (const std::wstring& text : held) {
            // Each string is stored both as an attribute value and as a text, so both ways of
            // writing it are tried.
            xml::CXmlNodeElement& item = addElement(*document.root, L"item");
            item.setAttribute(L"value", text);
            addText(item, text);
        }

        const xml::CXmlDocument reread(written(document).c_str());
        // The count is asserted before the loop because the loop indexes the children by position.
        ASSERT_EQ(std::size(held), reread.root->children.size());
        for (std::size_t i = 0; i < std::size(held); ++i) {
            const xml::CXmlNodeElement* item = reread.root->children[i].asElement();
            ASSERT_NE(nullptr, item);
            EXPECT_EQ(held[i], *item->attributeValue(L"value"));
            ASSERT_EQ(1u, item->children.size());
            EXPECT_EQ(held[i], item->children.front().asText()->text);
        }
    }
}

}  // namespace
