// Building the view: what the document must hold, what a failure leaves behind, and how long
// what the view hands out stays valid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LiveAllocations.h"
#include "ViewDocument.h"
#include "foundation/CSafeString.h"
#include "foundation/Utf8.h"
#include "support/MemoryResolver.h"
#include "xml/ParseError.h"
#include "xml/view/CXmlParser.h"
#include "xml/view/DocumentArena.h"

namespace {

using xml::view::CViewText;
using xml::view::CXmlParserNode;
// Lets expected child names be written as a braced list and compared in one step.
typedef std::vector<std::wstring> Names;

// The parser refuses what CXmlDocument accepts without a root. The error is an InitError, not a
// parse_error, since the syntax itself is correct.
TEST(XmlParser, DocumentWithoutRootElementIsMalformed) {
    try {
        CXmlParser document("<?xml version=\"1.0\"?>\r\n  \t", nullptr, L"empty.xml");
        FAIL() << "a document without root was accepted";
    } catch (const CXmlParser::InitError& error) {
        EXPECT_STREQ(error.what(), "malformed Xml document");
    }
}

// Callers have to expect two kinds of exception: parse_error comes through as it is and is not
// turned into an InitError.
TEST(XmlParser, SyntaxErrorsPassUnchanged) {
    EXPECT_THROW(CXmlParser("<?xml version=\"1.0\"?><!-- c --><root/>", nullptr, nullptr), xml::parse_error);
    EXPECT_THROW(CXmlParser("<a><b></a>", nullptr, nullptr), xml::parse_error);
}

// An end tag closes only the element of exactly its name: pairs that differ in one byte, for
// names of every length, and a name that only begins the other.
TEST(XmlParser, EndTagsMustSpellTheirElementsName) {
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"a", "b"},
        {"aXa", "aYa"},
        {"abXde", "abYde"},
        {"abcdXfgh", "abcdYfgh"},
        {"abcdefghXjklmnop", "abcdefghYjklmnop"},
        {"abcdefghXjklmnopq", "abcdefghYjklmnopq"},
        {"abcdefgh", "abcdefghi"}};
    for (const auto& [start, end] : pairs) {
        // The same start tag with its proper end tag must parse, so that the failure below can
        // only come from the end tag's name.
        EXPECT_NO_THROW(CXmlParser(("<" + start + "></" + start + ">").c_str(), nullptr, nullptr)) << start;
        try {
            CXmlParser(("<" + start + "></" + end + ">").c_str(), nullptr, nullptr);
            ADD_FAILURE() << start << " closed by " << end;
        } catch (const xml::parse_error& error) {
            // Finding the text at position 0 is a test for the beginning only; the positions that
            // follow it are not compared.
            EXPECT_EQ(std::string(error.what()).rfind("invalid ending tag found", 0), 0u) << start;
        }
    }
}

TEST(XmlParser, AttributesAreKeptInOrderWithRepeats) {
    CXmlParser document("<a x='1' y='2' x='3'/>", nullptr, nullptr);
    IXmlReaderNode* root = document.getRoot();
    ASSERT_EQ(root->getAttributeCount(), 3);
    std::wstring value;
    // The getters write into value through this wrapper, so each call replaces what the checks
    // read.
    CSafeStringW out(value);
    // Index 2 is the second x: a repeated name neither replaces the first nor is dropped.
    root->getAttributeValue(2, &out);
    EXPECT_EQ(value, L"3");
    root->getAttributeName(2, &out);
    EXPECT_EQ(value, L"x");
}

TEST(XmlParser, CopiesShareNameAndTextRecords) {
    CXmlParser document("<a k='v'>text<b>inner</b></a>", nullptr, nullptr);
    // The interface doesn't show records, so the tests that compare them cast down to the view's
    // own node class.
    const CXmlParserNode& root = static_cast<CXmlParserNode&>(*document.getRoot());
    // The copy is made in the storage of the same document. Nodes are new, but names, texts and
    // values are the same records, so copying a subtree copies no characters.
    const CXmlParserNode& copy = *root.copyInto(*document.storage());
    EXPECT_TRUE(copy.name().sameRecord(root.name()));
    EXPECT_TRUE(copy.text().sameRecord(root.text()));
    ASSERT_EQ(copy.attributeCount(), 1u);
    EXPECT_TRUE(copy.attribute(0).value.sameRecord(root.attribute(0).value));
    ASSERT_EQ(copy.childCount(), 1u);
    EXPECT_NE(&copy.child(0), &root.child(0));
    EXPECT_TRUE(copy.child(0).text().sameRecord(root.child(0).text()));
}

// Texts and values are widened straight into the document's storage: short and long ones, one
// after another, across the ends of blocks and beyond the largest block.
TEST(XmlParser, TextsAndValuesOfEverySizeStayIntact) {
    std::string text = "<a>";
    std::vector<std::wstring> expected;
    // The sizes run 1, 4, 13, 40 and so on to more than 250000 characters.
    for (std::size_t size = 1; size < (3u << 20) / sizeof(wchar_t); size = size * 3 + 1) {
        const char letter = static_cast<char>('a' + expected.size() % 26);
        // The text is one character longer than the value, so mixing up the two is noticed. The
        // tiny element after each sized one would show damage if a long text ran over its end.
        text += "<t v='" + std::string(size, letter) + "'>" + std::string(size + 1, letter) +
                "</t><t v='x'>y</t>";
        expected.emplace_back(size, static_cast<wchar_t>(letter));
    }
    text += "</a>";
    CXmlParser document(text.c_str(), nullptr, nullptr);
    IXmlReaderNode* root = document.getRoot();
    ASSERT_EQ(root->getChildCount(), static_cast<int>(2 * expected.size()));
    std::wstring value;
    CSafeStringW out(value);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Each size made two elements: the sized one at 2 * i and the tiny one at 2 * i + 1.
        IXmlReaderNode* sized = root->getChild(static_cast<int>(2 * i));
        ASSERT_TRUE(sized->getAttributeValue(0, &out));
        EXPECT_EQ(value, expected[i]);
        // Repeating the first letter gives the one extra character of the text.
        EXPECT_EQ(sized->getText(), expected[i] + expected[i].front());
        IXmlReaderNode* small = root->getChild(static_cast<int>(2 * i + 1));
        ASSERT_TRUE(small->getAttributeValue(0, &out));
        EXPECT_EQ(value, L"x");
        EXPECT_STREQ(small->getText(), L"y");
    }
}

// Elements and attributes draw their names from one table, so equal names can be recognised by
// comparing records instead of characters, at any depth of the document.
TEST(XmlParser, ElementsOfOneNameShareOneNameRecord) {
    CXmlParser document("<a b='1'><b b='2'/><c><b/></c></a>", nullptr, nullptr);
    const CXmlParserNode& root = static_cast<CXmlParserNode&>(*document.getRoot());
    const CViewText b = root.child(0).name();
    EXPECT_TRUE(root.child(1).child(0).name().sameRecord(b));
    EXPECT_TRUE(root.attribute(0).name.sameRecord(b));
    EXPECT_TRUE(root.child(0).attribute(0).name.sameRecord(b));
    EXPECT_FALSE(root.child(1).name().sameRecord(b));
}

// Both errors give the document and the position of the refer element, counted from 1: <root>
// takes six columns, so refer starts at column 7. A document without a name appears as <source>. A
// path alone is not enough, a reference needs a filename.
TEST(XmlParser, ReferWithoutFileNameOrWithoutResolver) {
    try {
        CXmlParser document("<root><refer path='x'/></root>", nullptr, L"named.xml");
        FAIL() << "a reference without file name was accepted";
    } catch (const CXmlParser::InitError& error) {
        EXPECT_STREQ(error.what(),
                     "filename was not found in reference in \"named.xml\" at row: 1, column: 7");
    }
    try {
        CXmlParser document("<root><refer filename='x.xml'/></root>", nullptr, nullptr);
        FAIL() << "a reference without resolver was accepted";
    } catch (const CXmlParser::InitError& error) {
        EXPECT_STREQ(error.what(),
                     "can't resolve reference in \"<source>\" at row: 1, column: 7"
                     " because no resolver was specified");
    }
}

// Neither resolved nor refused, although there is no resolver: only a refer below the root is a
// reference. It keeps its attribute and child.
TEST(XmlParser, ARootNamedReferIsAnOrdinaryElement) {
    CXmlParser document("<refer filename='x.xml'><a/></refer>", nullptr, nullptr);
    IXmlReaderNode* root = document.getRoot();
    EXPECT_EQ(nameOf(root), L"refer");
    EXPECT_EQ(childNames(root), Names{L"a"});
    EXPECT_EQ(root->findAttribute(L"filename", true), 0);
}

// The reference is replaced by the content of the referred root: its text and children move into
// the element that held the refer, and p itself disappears.
TEST(XmlParser, ViewOutlivesResolverAndReferredDocuments) {
    IXmlReader* reader = nullptr;
    {
        CMemoryResolver resolver;
        resolver.add(L"part", "<p>shared<c>kept</c></p>");
        reader = new CXmlParser("<root><refer filename='part'/></root>", &resolver, nullptr);
        // Released by the time the constructor returns, not when the view is destroyed.
        EXPECT_EQ(resolver.released, 1);
    }
    IXmlReaderNode* root = reader->getRoot();
    // Taken after the resolver is gone; the texts have to be held by the view itself.
    const wchar_t* text = root->getText();
    IXmlReaderNode* child = root->getChild(0);
    EXPECT_STREQ(text, L"shared");
    EXPECT_STREQ(child->getText(), L"kept");
    EXPECT_STREQ(nameOf(child).c_str(), L"c");
    // Must come last: root, text and child belong to the reader.
    reader->deletingDestructor(1u);
}

TEST(XmlParser, TextsReachedThroughNestedReferencesOutliveEveryReferredDocument) {
    CMemoryResolver resolver;
    resolver.add(L"deep", "<d k='value'>deepest<e>inner</e></d>");
    resolver.add(L"middle", "<m><refer filename='deep'/><f/></m>");
    CXmlParser document("<root><x/><refer filename='middle'/></root>", &resolver, nullptr);
    // Checked before the first text is read, so the checks below really run with every referred
    // document given back.
    EXPECT_EQ(resolver.released, resolver.handedOut);
    IXmlReaderNode* root = document.getRoot();
    // Children from a reference take its place in the order: e comes up from deep through middle
    // and stands before f, just as the refer did.
    EXPECT_EQ(childNames(root), (Names{L"x", L"e", L"f"}));
    EXPECT_STREQ(root->getText(), L"deepest");
    EXPECT_STREQ(root->getChild(1)->getText(), L"inner");
}

TEST(XmlParser, NothingRemainsOfAFailedOrDestroyedDocument) {
    CMemoryResolver resolver;
    // missing is never added, so a reference to it fails. inner and chain do so only after good
    // has been taken in, which leaves partly built content to clean up, for chain one level
    // further down.
    resolver.add(L"good", "<g>text<x><y/></x><z/></g>");
    resolver.add(L"inner", "<i><refer filename='good'/><refer filename='missing'/></i>");
    resolver.add(L"self", "<s><refer filename='self'/></s>");
    // Fails half way through its own text, and half way through its own references.
    resolver.add(L"broken", "<b><c x='1'>text</c><d y='2'>");
    resolver.add(L"chain", "<c>t<refer filename='good'/><refer filename='inner'/></c>");
    const char* const documents[] = {
        "<?xml version=\"1.0\"?> ",
        "<a><b>text</b><c></a>",
        "<a><b/><refer filename='good'/><refer filename='missing'/></a>",
        "<a><b/><refer filename='good' path='x/nothing'/></a>",
        "<a><refer filename='good'/><c><refer/></c></a>",
        "<a><refer filename='inner'/></a>",
        "<a><refer filename='self'/></a>",
        "<a t='1'>text<refer filename='good'/></a>",
        "<a><b/><refer filename='good'/><refer filename='broken'/></a>",
        "<a><refer filename='good'/><b><refer filename='chain'/></b></a>",
    };
    // Whether a text throws or is built, its document is gone at the end of the try block, so
    // nothing may stay allocated after a round.
    auto buildAll = [&] {
        for (const char* text : documents) {
            try {
                CXmlParser document(text, &resolver, L"doc.xml");
            } catch (const std::exception&) {
            }
        }
    };
    buildAll();  // first uses may set up lasting things (locale facets, stream buffers)
    const long before = liveAllocations();
    {
        // Proves that the counter sees the view's memory; otherwise the equality at the end could
        // hold without meaning anything.
        const CXmlParser alive("<a><b>text</b></a>", nullptr, nullptr);
        EXPECT_GT(liveAllocations(), before);  // the count sees the view's own blocks
    }
    // The second round is the one that is measured: the same documents must leave the count
    // exactly where it was.
    buildAll();
    EXPECT_EQ(liveAllocations(), before);
    EXPECT_EQ(resolver.released, resolver.handedOut);
}

}  // namespace
