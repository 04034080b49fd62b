// Building the view: what the document must hold, what a failure leaves behind, and how long
// what the view hands out stays valid.
#include <gtest/gtest.h>

#include <string>

#include "foundation/Utf8.h"
#include "xml/CStdXmlResolver2.h"
#include "xml/CXmlParser.h"
#include "xml/ParseError.h"
#include "LiveAllocations.h"
#include "TempFolder.h"
#include "ViewDocument.h"

namespace {

using detail::CXmlParserNode;

TEST(XmlParser, DocumentWithoutRootElementIsMalformed) {
    try {
        CXmlParser document("<?xml version=\"1.0\"?>\r\n  \t", nullptr, L"empty.xml");
        FAIL() << "a document without root was accepted";
    } catch (const CXmlParser::InitError& error) {
        EXPECT_STREQ(error.what(), "malformed Xml document");
    }
}

TEST(XmlParser, SyntaxErrorsPassUnchanged) {
    EXPECT_THROW(CXmlParser("<?xml version=\"1.0\"?><!-- c --><root/>", nullptr, nullptr),
                 xml::parse_error);
    EXPECT_THROW(CXmlParser("<a><b></a>", nullptr, nullptr), xml::parse_error);
}

TEST(XmlParser, AttributesAreKeptInOrderWithRepeats) {
    CXmlParser document("<a x='1' y='2' x='3'/>", nullptr, nullptr);
    IXmlReaderNode* root = document.getRoot();
    ASSERT_EQ(root->getAttributeCount(), 3);
    std::wstring value;
    CSafeStringW out(value);
    root->getAttributeValue(2, &out);
    EXPECT_EQ(value, L"3");
    root->getAttributeName(2, &out);
    EXPECT_EQ(value, L"x");
}

TEST(XmlParser, CopiesShareNameAndTextRecords) {
    CXmlParser document("<a>text<b>inner</b></a>", nullptr, nullptr);
    const CXmlParserNode& root = static_cast<CXmlParserNode&>(*document.getRoot());
    {
        CXmlParserNode copy(root, &document);
        EXPECT_EQ(copy.getText(), document.getRoot()->getText());
        EXPECT_EQ(root.sharedName().useCount(), 2u);
        EXPECT_EQ(root.sharedText().useCount(), 2u);
        ASSERT_EQ(copy.childCount(), 1u);
        EXPECT_NE(&copy.child(0), &root.child(0));
        EXPECT_EQ(copy.child(0).sharedText().chars(), root.child(0).sharedText().chars());
    }
    EXPECT_EQ(root.sharedName().useCount(), 1u);
    EXPECT_EQ(root.child(0).sharedText().useCount(), 1u);
}

TEST(XmlParser, ViewOutlivesResolverAndReferredDocuments) {
    CTempFolder folder;
    folder.write(L"part.xml", "<p>shared<c>kept</c></p>");
    IXmlReader* reader = nullptr;
    {
        CStdXmlResolver2 resolver(folder.path().c_str(), nullptr);
        reader = new CXmlParser("<root><refer filename='part.xml'/></root>", &resolver, nullptr);
    }
    IXmlReaderNode* root = reader->getRoot();
    const wchar_t* text = root->getText();
    IXmlReaderNode* child = root->getChild(0);
    EXPECT_STREQ(text, L"shared");
    EXPECT_STREQ(child->getText(), L"kept");
    // The referred document is gone: the copies hold its records alone.
    EXPECT_EQ(static_cast<CXmlParserNode*>(child)->sharedText().useCount(), 1u);
    EXPECT_EQ(static_cast<CXmlParserNode*>(root)->sharedText().useCount(), 1u);
    reader->deletingDestructor(1u);
}

TEST(XmlParser, NothingRemainsOfAFailedOrDestroyedDocument) {
    CTempFolder folder;
    folder.write(L"good.xml", "<g>text<x><y/></x><z/></g>");
    folder.write(L"inner.xml", "<i><refer filename='good.xml'/><refer filename='missing.xml'/></i>");
    folder.write(L"self.xml", "<s><refer filename='self.xml'/></s>");
    const char* const documents[] = {
        "<?xml version=\"1.0\"?> ",
        "<a><b>text</b><c></a>",
        "<a><b/><refer filename='good.xml'/><refer filename='missing.xml'/></a>",
        "<a><b/><refer filename='good.xml' path='x/nothing'/></a>",
        "<a><refer filename='good.xml'/><c><refer/></c></a>",
        "<a><refer filename='inner.xml'/></a>",
        "<a><refer filename='self.xml'/></a>",
        "<a t='1'>text<refer filename='good.xml'/></a>",
    };
    auto buildAll = [&] {
        CStdXmlResolver2 resolver(folder.path().c_str(), nullptr);
        for (const char* text : documents) {
            try {
                CXmlParser document(text, &resolver, L"doc.xml");
            } catch (const std::exception&) {
            }
        }
    };
    buildAll();  // first uses may set up lasting things (locale facets, stream buffers)
    const long before = liveAllocations();
    buildAll();
    EXPECT_EQ(liveAllocations(), before);
}

}  // namespace
