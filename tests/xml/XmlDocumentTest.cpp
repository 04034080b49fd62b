/*
 * Parses small documents into CXmlDocument and checks the resulting tree, or the exact error
 * message and what a failed parse leaves in the document. Failures run through one table of inputs
 * and messages; trees are checked node by node or folded into a single string by outline.
 * Positions are counted in two ways: rows and columns stored in nodes start at 0, those in
 * messages at 1. Several tests parse twice into one document, because root and isUtf8 survive some
 * parses and not others.
 */
#include <gtest/gtest.h>

#include <string>

#include "xml/ParseError.h"
#include "xml/XmlDocument.h"
#include "xml/XmlNodeText.h"

namespace {

using xml::CXmlDocument;
using xml::CXmlNodeElement;

// Parses into an existing document, which the constructor can't do; the tests on what a second
// parse keeps or replaces depend on that.
void parseInto(CXmlDocument& document, const std::string& bytes) {
    document.parse(bytes.data(), bytes.data() + bytes.size());
}

// A parse that succeeds gives "no error", so a case that wrongly passes shows up as a plain text
// difference. Exceptions of other types are let through and fail the test.
std::string parseErrorOf(const std::string& bytes) {
    CXmlDocument document;
    try {
        parseInto(document, bytes);
    } catch (const xml::parse_error& error) {
        return error.what();
    }
    return "no error";
}

// The subtree as "name(child child ...)" with texts as they are; checks every parent on the way.
std::wstring outline(const CXmlNodeElement& element) {
    // For example <r>1<a/></r> gives r(1 a()).
    std::wstring text = element.name + L"(";
    for (const xml::CXmlNode& child : element.children) {
        // EXPECT and not ASSERT: the fatal form returns without a value and doesn't compile in a
        // function that returns a string.
        EXPECT_EQ(child.parent, &element)
            << "a child of " << std::string(element.name.begin(), element.name.end());
        // Compared by address, so the blank goes before every child but the first.
        if (&child != &element.children.front())
            text += L' ';
        text += child.isElement() ? outline(*child.asElement()) : child.asText()->text;
    }
    return text + L")";
}

// Each level adds three characters of start tags, so the start tag of level n is at column 3 * (n
// - 1) + 1; level 1001 is at column 3001, as the limit case expects.
std::string nested(int depth) {
    std::string text;
    for (int level = 0; level < depth; ++level)
        text += "<a>";
    for (int level = 0; level < depth; ++level)
        text += "</a>";
    return text;
}

// name becomes part of the test's name, so it may hold only letters and digits and must be unique
// in the table.
struct BuilderErrorCase {
    const char* name;
    std::string bytes;
    const char* message;
};

// Found by GoogleTest through the argument's namespace; without it the parameter would be printed
// as raw bytes.
void PrintTo(const BuilderErrorCase& errorCase, std::ostream* out) { *out << errorCase.name; }

class XmlDocumentError : public testing::TestWithParam<BuilderErrorCase> {};

TEST_P(XmlDocumentError, FailsWithTheMessage) {
    EXPECT_EQ(parseErrorOf(GetParam().bytes), GetParam().message);
}

// An unclosed element is reported with two positions: its own start tag, then the place where the
// parser noticed. At the end of input that is the start of the last item read: in
// EndOfInputAfterComment the comment at column 5. Errors about a second root give the tag that
// completed the first one.
INSTANTIATE_TEST_SUITE_P(
    Builder, XmlDocumentError,
    testing::Values(
        BuilderErrorCase{"WrongEndTag", "<a><b></a>",
                         "invalid ending tag found for element at row: 1, column: 4 at row: 1, column: 7"},
        BuilderErrorCase{"NoEndTag", "<a>",
                         "no ending tag found for element at row: 1, column: 1 at row: 1, column: 1"},
        BuilderErrorCase{"NoEndTagAfterChild", "<a>\n <b/>\n</b>\n",
                         "invalid ending tag found for element at row: 1, column: 1 at row: 3, column: 1"},
        BuilderErrorCase{"EndOfInputAfterComment", "<r>\n<a>x<!--c-->",
                         "no ending tag found for element at row: 2, column: 1 at row: 2, column: 5"},
        BuilderErrorCase{"CommentBeforeRoot", "<?xml version=\"1.0\"?>\n<!--c--><a/>",
                         "no root element found at row: 2, column: 1"},
        BuilderErrorCase{"TextBeforeRoot", "<?xml version=\"1.0\"?> x <a/>",
                         "no root element found at row: 1, column: 22"},
        BuilderErrorCase{"CommentAfterEmptyRoot", "<a/><!--c-->",
                         "more than one root element found at row: 1, column: 1"},
        BuilderErrorCase{"SecondRoot", "<a>\n</a><b/>",
                         "more than one root element found at row: 2, column: 1"},
        BuilderErrorCase{"ReaderErrorsPassThrough", "<a>&bad;</a>",
                         "invalid character reference at row: 1, column: 4"},
        BuilderErrorCase{"NestingBeyondTheLimit", nested(1001),
                         "elements nested deeper than 1000 levels at row: 1, column: 3001"}),
    [](const testing::TestParamInfo<BuilderErrorCase>& info) { return std::string(info.param.name); });

// Texts lose their surrounding white space, and white space alone makes no node, hence three
// children.
TEST(XmlDocument, BuildsElementsAttributesAndTextsWithPositions) {
    const CXmlDocument document("<r x='1'\n y='2'>\n  one\n  <c/>\n  <!-- dropped -->\n  two\n</r>");
    ASSERT_TRUE(document.root);
    const CXmlNodeElement& root = *document.root;
    EXPECT_EQ(root.name, L"r");
    EXPECT_EQ(root.parent, nullptr);
    ASSERT_EQ(root.attributes.size(), 2u);
    EXPECT_EQ(root.attributes[0].name, L"x");
    EXPECT_EQ(root.attributes[0].value, L"1");
    EXPECT_FALSE(root.attributes[0].onNewLine);
    EXPECT_EQ(root.attributes[1].name, L"y");
    EXPECT_TRUE(root.attributes[1].onNewLine);
    ASSERT_EQ(root.children.size(), 3u);

    const xml::CXmlNodeText* one = root.children[0].asText();
    ASSERT_TRUE(one);
    EXPECT_EQ(one->text, L"one");
    // The position is where the raw text begins, before trimming: right behind the > at the end of
    // the second line, not at the word itself.
    EXPECT_EQ(one->row, 1u);
    EXPECT_EQ(one->column, 7u);
    const CXmlNodeElement* child = root.children[1].asElement();
    ASSERT_TRUE(child);
    EXPECT_EQ(child->name, L"c");
    EXPECT_EQ(child->row, 3u);
    EXPECT_EQ(child->column, 2u);
    EXPECT_TRUE(child->children.empty());
    const xml::CXmlNodeText* two = root.children[2].asText();
    ASSERT_TRUE(two);
    EXPECT_EQ(two->text, L"two");
    EXPECT_EQ(two->row, 4u);
    // The text starts right after the comment: 2 blanks and 16 characters of comment give column
    // 18.
    EXPECT_EQ(two->column, 18u);
    for (const xml::CXmlNode& node : root.children)
        EXPECT_EQ(node.parent, &root);
    EXPECT_FALSE(document.isUtf8);
}

TEST(XmlDocument, NestedChildrenStayWithTheirOwnParents) {
    const CXmlDocument document("<r>1<a>2<b>3<c/>4</b><d/>5</a>6<e><f>7</f></e><g/></r>");
    ASSERT_TRUE(document.root);
    EXPECT_EQ(outline(*document.root), L"r(1 a(2 b(3 c() 4) d() 5) 6 e(f(7)) g())");
}

// The last spelling has a line break between the tags, which must not become a text child.
TEST(XmlDocument, EmptyElementTagAndEndTagGiveTheSameElement) {
    for (const char* text : {"<a/>", "<a></a>", "<a >\n</a\n>"}) {
        const CXmlDocument document(text);
        ASSERT_TRUE(document.root) << text;
        EXPECT_EQ(document.root->name, L"a");
        EXPECT_TRUE(document.root->attributes.empty()) << text;
        EXPECT_TRUE(document.root->children.empty()) << text;
    }
}

// The comment itself leaves no node, yet it ends the text before it, so the result is not one text
// "xy".
TEST(XmlDocument, TextsSeparatedByACommentStaySeparate) {
    const CXmlDocument document("<a>x<!--c-->y</a>");
    ASSERT_EQ(document.root->children.size(), 2u);
    EXPECT_EQ(document.root->children[0].asText()->text, L"x");
    EXPECT_EQ(document.root->children[1].asText()->text, L"y");
}

TEST(XmlDocument, EncodingComesFromTheMarkOrTheDeclaration) {
    EXPECT_TRUE(CXmlDocument("\xEF\xBB\xBF<a/>").isUtf8);
    EXPECT_TRUE(CXmlDocument("<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>").isUtf8);
    EXPECT_FALSE(CXmlDocument("<?xml version=\"1.0\"?><a/>").isUtf8);
}

TEST(XmlDocument, EndsAtTheFirstNulByte) {
    // The explicit length keeps the bytes behind the NUL in the string. If the parser read on to
    // <b/>, it would report a second root.
    const std::string bytes("<a/>\0<b/>", 9);
    const CXmlDocument document(bytes.c_str());
    ASSERT_TRUE(document.root);
    EXPECT_EQ(document.root->name, L"a");
}

// Without a root element the parse succeeds but stores nothing: the old root stays, and isUtf8
// too, even where the declaration names an encoding.
TEST(XmlDocument, DeclarationAndWhiteSpaceOnlyChangeNothing) {
    CXmlDocument document("\xEF\xBB\xBF<old/>");
    parseInto(document, "<?xml version=\"1.0\"?>\r\n  \n");
    ASSERT_TRUE(document.root);
    EXPECT_EQ(document.root->name, L"old");
    EXPECT_TRUE(document.isUtf8);

    const CXmlDocument empty("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    EXPECT_FALSE(empty.root);
    EXPECT_FALSE(empty.isUtf8);
}

TEST(XmlDocument, FailedParseKeepsThePreviousRoot) {
    CXmlDocument document("<old/>");
    EXPECT_THROW(parseInto(document, "<new><x></new>"), xml::parse_error);
    ASSERT_TRUE(document.root);
    EXPECT_EQ(document.root->name, L"old");
}

// The new root is stored before the rest of the input is looked at, so after this error, unlike
// one inside the root, the old tree is gone.
TEST(XmlDocument, SecondRootErrorLeavesTheNewRootInPlace) {
    CXmlDocument document("<old/>");
    EXPECT_THROW(parseInto(document, "<new/><more/>"), xml::parse_error);
    ASSERT_TRUE(document.root);
    EXPECT_EQ(document.root->name, L"new");
}

TEST(XmlDocument, NestingUpToTheLimitIsRead) {
    // The temporary string dies at the end of this statement, so the tree has to own its names.
    const CXmlDocument document(nested(1000).c_str());
    const CXmlNodeElement* element = document.root.get();
    int depth = 0;
    for (; element; element = element->firstElement(L"a"))
        ++depth;
    EXPECT_EQ(depth, 1000);
}

}  // namespace
