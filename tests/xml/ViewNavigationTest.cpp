// Navigation and name matching of the document view, seen only through its interface header,
// as a game module sees it.
#include "xml/view/IXmlReader.h"  // first: a module author's header must stand alone

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ViewDocument.h"
#include "foundation/CSafeString.h"

namespace {

// The child indexes are Script 0, Width 1 and 2, Widths 3, Mixed 4 and Late 5. The tests rely on
// the traps in it: a first Width that is no number, Widths that only extends Width, text before
// and after child elements, and two attributes that differ only in case. A change here shifts the
// indexes the tests expect.
const char kGame[] =
    "<Game version='3' Name='first' name='second' count='12'>"
    "<Script>main.lua</Script>"
    "<Width>abc</Width>"
    "<Width>640</Width>"
    "<Widths/>"
    "<Mixed>lead<a/>tail<b/></Mixed>"
    "<Late><a/>tail</Late>"
    "</Game>";

TEST(ViewNavigation, ChildrenInDocumentOrderAndNothingOutsideThem) {
    CViewDocument document(kGame);
    IXmlReaderNode* root = document.root();
    EXPECT_EQ(nameOf(root), L"Game");
    EXPECT_EQ(childNames(root),
              (std::vector<std::wstring>{L"Script", L"Width", L"Width", L"Widths", L"Mixed", L"Late"}));
    // Valid indexes are 0 to 5, so -1 and 6 are the nearest ones outside. The extreme values would
    // expose a bounds check whose arithmetic overflows.
    for (int outside : {-1, -2, 6, 7, INT_MAX, INT_MIN})
        EXPECT_EQ(root->getChild(outside), nullptr) << outside;
}

TEST(ViewNavigation, TextComesOnlyFromAFirstTextChild) {
    CViewDocument document(kGame);
    IXmlReaderNode* mixed = document.root()->findChild(L"Mixed", true);
    EXPECT_STREQ(mixed->getText(), L"lead");
    // Text between elements is no child: "tail" is missing from the names, and it was missing from
    // getText as well.
    EXPECT_EQ(childNames(mixed), (std::vector<std::wstring>{L"a", L"b"}));

    // Late starts with an element, so the text after it does not count. The answer is an empty
    // string, not null, and the same holds for the root.
    IXmlReaderNode* late = document.root()->findChild(L"Late", true);
    ASSERT_NE(late->getText(), nullptr);
    EXPECT_STREQ(late->getText(), L"");
    EXPECT_EQ(late->getChildCount(), 1);

    ASSERT_NE(document.root()->getText(), nullptr);
    EXPECT_STREQ(document.root()->getText(), L"");
    EXPECT_STREQ(document.root()->getChildText(L"Script"), L"main.lua");
    // An existing child without text gives an empty string; a name that no child has gives null. A
    // caller can tell the two apart.
    EXPECT_STREQ(document.root()->getChildText(L"Widths"), L"");
    EXPECT_EQ(document.root()->getChildText(L"Missing"), nullptr);
}

TEST(ViewNavigation, FindChildIndexWalksEveryMatchThenStops) {
    CViewDocument document(kGame);
    IXmlReaderNode* root = document.root();
    // The search starts behind the given index, so -1 covers all children and each hit can be
    // passed back in to find the next: -1 gives 1, 1 gives 2, and 2 gives -1, which ends the walk.
    EXPECT_EQ(root->findChildIndex(L"Width", -1, true), 1);
    EXPECT_EQ(root->findChildIndex(L"Width", 1, true), 2);
    EXPECT_EQ(root->findChildIndex(L"Width", 2, true), -1);
    EXPECT_EQ(root->findChildIndex(L"width", -1, false), 1);
    // 5 is the last child and still a valid start; nothing follows it, not even Late itself.
    EXPECT_EQ(root->findChildIndex(L"Late", 5, true), -1);
    // Starting points outside -1 .. count - 1 find nothing instead of reading outside.
    EXPECT_EQ(root->findChildIndex(L"Late", 6, true), -1);
    EXPECT_EQ(root->findChildIndex(L"Script", -2, true), -1);
    EXPECT_EQ(root->findChildIndex(L"Script", INT_MIN, true), -1);
    // Widths has no children, so -1 is both the first and the last valid start, and the result is
    // still "not found".
    EXPECT_EQ(root->findChild(L"Widths", true)->findChildIndex(L"a", -1, false), -1);
}

TEST(ViewNavigation, OnlyFindOperationsMayIgnoreCase) {
    CViewDocument document(kGame);
    IXmlReaderNode* root = document.root();
    EXPECT_EQ(root->findChild(L"script", false), root->getChild(0));
    EXPECT_EQ(root->findChild(L"SCRIPT", false), root->getChild(0));
    EXPECT_EQ(root->findChild(L"script", true), nullptr);
    EXPECT_EQ(root->findChild(L"Script", true), root->getChild(0));

    // hasName, countChildren and the child getters take no case flag and compare exactly.
    EXPECT_TRUE(root->hasName(L"Game"));
    EXPECT_FALSE(root->hasName(L"game"));
    EXPECT_EQ(root->countChildren(L"Width"), 2);
    EXPECT_EQ(root->countChildren(L"width"), 0);
    EXPECT_EQ(root->getChildText(L"script"), nullptr);
    int value = 0;
    // "count" exists only as an attribute of the root, and child getters do not look among
    // attributes.
    EXPECT_FALSE(root->getChildInt(L"count", &value));
}

TEST(ViewNavigation, NamesMatchOnlyWhole) {
    CViewDocument document(kGame);
    IXmlReaderNode* root = document.root();
    // A name that is too short, too long or empty must fail in both case modes. Searching for
    // Widths must pass over the Width elements at 1 and 2, which are a prefix of it, and reach
    // child 3.
    for (bool caseSensitive : {true, false}) {
        EXPECT_EQ(root->findChild(L"Wid", caseSensitive), nullptr);
        EXPECT_EQ(root->findChild(L"Widthx", caseSensitive), nullptr);
        EXPECT_EQ(root->findChild(L"", caseSensitive), nullptr);
        EXPECT_EQ(root->findChild(L"Widths", caseSensitive), root->getChild(3));
        EXPECT_EQ(root->findAttribute(L"versio", caseSensitive), -1);
        EXPECT_EQ(root->findAttribute(L"versions", caseSensitive), -1);
    }
    EXPECT_EQ(root->countChildren(L"Wid"), 0);
    EXPECT_FALSE(root->hasName(L"Gam"));
    EXPECT_FALSE(root->hasName(L"Games"));
    EXPECT_EQ(root->getChildText(L"Scrip"), nullptr);
}

TEST(ViewNavigation, ChildGettersTryOnlyTheFirstChildOfTheName) {
    CViewDocument document(kGame);
    int width = -5;
    // The first Width holds "abc", so the call fails and leaves -5 in place, although the second
    // Width holds 640. That one is reached by its index.
    EXPECT_FALSE(document.root()->getChildInt(L"Width", &width));
    EXPECT_EQ(width, -5);
    EXPECT_TRUE(document.root()->getChild(2)->getInt(&width));
    EXPECT_EQ(width, 640);
}

TEST(ViewNavigation, AttributesByIndexAndByName) {
    CViewDocument document(kGame);
    IXmlReaderNode* root = document.root();
    ASSERT_EQ(root->getAttributeCount(), 4);
    std::wstring name;
    CSafeStringW nameOut(name);
    root->getAttributeName(0, &nameOut);
    EXPECT_EQ(name, L"version");

    // Without case both Name at 1 and name at 2 match, and the earlier one wins; the exact search
    // below passes over Name and gives 2.
    const int anyCase = root->findAttribute(L"name", false);
    EXPECT_EQ(anyCase, 1);
    EXPECT_EQ(root->findAttribute(L"name", true), 2);
    EXPECT_EQ(root->findAttribute(L"missing", false), -1);
    std::wstring value;
    CSafeStringW valueOut(value);
    EXPECT_TRUE(root->getAttributeValue(anyCase, &valueOut));
    EXPECT_EQ(value, L"first");
    EXPECT_EQ(document.root()->getChild(0)->getAttributeCount(), 0);
}

TEST(ViewNavigation, AttributeIndexesOutsideTheAttributesTouchNothing) {
    CViewDocument document(kGame);
    IXmlReaderNode* root = document.root();
    // The root has four attributes, so -1 and 4 are the nearest indexes outside.
    for (int outside : {-1, -2, 4, 5, INT_MAX, INT_MIN}) {
        std::wstring text = L"untouched";
        CSafeStringW out(text);
        // This call returns nothing, so the unchanged text is the only sign that the index was
        // refused.
        root->getAttributeName(outside, &out);
        EXPECT_FALSE(root->getAttributeValue(outside, &out));
        EXPECT_EQ(text, L"untouched") << outside;
        int number = 77;
        EXPECT_FALSE(root->getAttributeInt(outside, &number));
        EXPECT_EQ(number, 77);
        std::string ascii = "untouched";
        CSafeString asciiOut(ascii);
        EXPECT_FALSE(root->getAttributeString(outside, &asciiOut));
        EXPECT_EQ(ascii, "untouched");
    }
}

// A null name is a valid argument with the usual answer for no match: false, 0, null or -1,
// depending on the call.
TEST(ViewNavigation, NullNamesMatchNothing) {
    CViewDocument document(kGame);
    IXmlReaderNode* root = document.root();
    EXPECT_FALSE(root->hasName(nullptr));
    EXPECT_EQ(root->countChildren(nullptr), 0);
    EXPECT_EQ(root->findChild(nullptr, false), nullptr);
    EXPECT_EQ(root->findAttribute(nullptr, true), -1);
    EXPECT_EQ(root->getChildText(nullptr), nullptr);
}

}  // namespace
