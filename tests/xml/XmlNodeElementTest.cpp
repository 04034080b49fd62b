/*
 * Checks how an element searches, changes and copies its attributes and children. Trees come from
 * a parsed text or are put together by hand with appendChild, which hands ownership to the parent.
 * Searches and removals by name look at direct children only, tell upper from lower case and skip
 * texts, but the indexes they work with count texts as well. A clone is detached: neither it nor
 * its direct children point to a parent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "xml/XmlDocument.h"
#include "xml/XmlNodeText.h"

namespace {

using xml::CXmlNodeElement;

// npos serves as both start and end: passed in, it begins the search at the first child; returned,
// it says nothing more was found. Passing the last hit continues behind it, so the loop can't find
// the same child twice.
std::vector<std::size_t> allIndexes(const CXmlNodeElement& element, const wchar_t* name) {
    std::vector<std::size_t> indexes;
    for (std::size_t index = element.findElement(CXmlNodeElement::npos, name); index != CXmlNodeElement::npos;
         index = element.findElement(index, name))
        indexes.push_back(index);
    return indexes;
}

TEST(XmlNodeElement, FindElementWalksElementsOfOneNameSkippingTexts) {
    const xml::CXmlDocument document("<r><n/>t<m/><n>x</n><N/><n/></r>");
    // The children are n, t, m, n, N, n at indexes 0 to 5; the text takes index 1, and N is
    // another name.
    EXPECT_EQ(allIndexes(*document.root, L"n"), (std::vector<std::size_t>{0, 3, 5}));
    EXPECT_EQ(allIndexes(*document.root, L"m"), (std::vector<std::size_t>{2}));
    EXPECT_EQ(document.root->firstElement(L"n"), document.root->children[0].asElement());
    EXPECT_EQ(document.root->firstElement(L"x"), nullptr);
}

TEST(XmlNodeElement, FindElementWithoutElementChildrenGivesNpos) {
    // The text reads the same as the name searched for, but only elements count.
    const xml::CXmlDocument document("<r>n</r>");
    EXPECT_EQ(document.root->findElement(CXmlNodeElement::npos, L"n"), CXmlNodeElement::npos);
    EXPECT_EQ(CXmlNodeElement(L"e").findElement(CXmlNodeElement::npos, L"n"), CXmlNodeElement::npos);
}

// Parsing keeps repeated attributes. Reading and setting both reach the first one, so the second
// still holds 2 at the end of the changes to a.
TEST(XmlNodeElement, AttributeValueAndSetAttributeUseTheFirstOfAName) {
    xml::CXmlDocument document("<r a='1'\n a='2'/>");
    CXmlNodeElement& root = *document.root;
    ASSERT_TRUE(root.attributeValue(L"a"));
    EXPECT_EQ(*root.attributeValue(L"a"), L"1");
    EXPECT_EQ(root.attributeValue(L"A"), nullptr);

    root.setAttribute(L"a", L"3");
    ASSERT_EQ(root.attributes.size(), 2u);
    EXPECT_EQ(root.attributes[0].value, L"3");
    EXPECT_EQ(root.attributes[1].value, L"2");

    root.setAttribute(L"a", L"4", true);
    EXPECT_TRUE(root.attributes[0].onNewLine);
    root.setAttribute(L"a", L"5");  // no flag given: the flag stays
    EXPECT_TRUE(root.attributes[0].onNewLine);
    EXPECT_TRUE(root.attributes[1].onNewLine);

    // A name not yet present is appended at the end; without a flag it does not start on a new
    // line.
    root.setAttribute(L"b", L"6");
    root.setAttribute(L"c", L"7", true);
    ASSERT_EQ(root.attributes.size(), 4u);
    EXPECT_EQ(root.attributes[2].name, L"b");
    EXPECT_FALSE(root.attributes[2].onNewLine);
    EXPECT_TRUE(root.attributes[3].onNewLine);

    root.clearAttributes();
    EXPECT_TRUE(root.attributes.empty());
}

TEST(XmlNodeElement, AppendChildAdoptsAndClearOrEraseDeletes) {
    CXmlNodeElement root(L"r");
    // appendChild returns the node in its own type, so it can be used after the unique_ptr has
    // been given away.
    CXmlNodeElement& child = root.appendChild(std::make_unique<CXmlNodeElement>(L"c"));
    xml::CXmlNodeText& text = root.appendChild(std::make_unique<xml::CXmlNodeText>(L"t"));
    EXPECT_EQ(child.parent, &root);
    EXPECT_EQ(text.parent, &root);
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(&root.children[1], &text);

    // Erasing deletes the node, so child must not be used from here on.
    root.children.erase(root.children.begin());
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(root.children[0].asText()->text, L"t");
    root.clearChildren();
    EXPECT_TRUE(root.children.empty());
}

TEST(XmlNodeElement, RemoveElementsDeletesEveryElementOfTheNameAndKeepsTheRestInOrder) {
    const xml::CXmlDocument document("<r><v/>a<k/><v>1</v><V/><v><v/></v><z/></r>");
    CXmlNodeElement& root = *document.root;
    // Three and not four: the v inside the third v goes with its parent and is not counted.
    EXPECT_EQ(root.removeElements(L"v"), 3u);
    ASSERT_EQ(root.children.size(), 4u);
    EXPECT_EQ(root.children[0].asText()->text, L"a");
    EXPECT_EQ(root.children[1].asElement()->name, L"k");
    EXPECT_EQ(root.children[2].asElement()->name, L"V");
    EXPECT_EQ(root.children[3].asElement()->name, L"z");
    for (const xml::CXmlNode& child : root.children)
        EXPECT_EQ(child.parent, &root);
    EXPECT_EQ(root.removeElements(L"v"), 0u);
}

// Removal must stay linear in the children however many of them go: a settings file with
// tens of thousands of one element is saved at once.
TEST(XmlNodeElement, RemoveChildrenIfAsksEachChildOnceInOrder) {
    CXmlNodeElement root(L"r");
    const std::size_t count = 10000;
    for (std::size_t index = 0; index < count; ++index)
        root.appendChild(std::make_unique<xml::CXmlNodeText>(std::to_wstring(index)));
    std::vector<std::wstring> asked;
    // The predicate depends on how often it has been called: it is true on the 1st, 3rd, 5th call
    // and so on. The result is right only if each child is asked once and in order, which then
    // removes indexes 0, 2, 4 and keeps 1, 3 up to 9999.
    const std::size_t removed = root.removeChildrenIf([&asked](const xml::CXmlNode& child) {
        asked.push_back(child.asText()->text);
        return asked.size() % 2 == 1;
    });
    std::vector<std::wstring> inOrder;
    for (std::size_t index = 0; index < count; ++index)
        inOrder.push_back(std::to_wstring(index));
    EXPECT_EQ(asked, inOrder);
    EXPECT_EQ(removed, count / 2);
    ASSERT_EQ(root.children.size(), count / 2);
    EXPECT_EQ(root.children[0].asText()->text, L"1");
    EXPECT_EQ(root.children[count / 2 - 1].asText()->text, std::to_wstring(count - 1));
}

TEST(XmlNodeElement, CloneIsAnEqualDetachedSubtree) {
    const xml::CXmlDocument document("<r>\n <e a='1'\n b='2'>x<f/></e>\n</r>");
    const CXmlNodeElement& original = *document.root->firstElement(L"e");
    // Makes sure the original has a row other than 0, or the check for 0 in the copy would prove
    // nothing.
    ASSERT_EQ(original.row, 1u);

    const std::unique_ptr<xml::CXmlNode> copy = original.clone();
    const CXmlNodeElement* element = copy->asElement();
    ASSERT_TRUE(element);
    EXPECT_NE(element, &original);
    EXPECT_EQ(element->name, L"e");
    EXPECT_EQ(element->row, 0u);
    EXPECT_EQ(element->column, 0u);
    EXPECT_EQ(element->parent, nullptr);
    ASSERT_EQ(element->attributes.size(), 2u);
    EXPECT_EQ(element->attributes[1].name, L"b");
    EXPECT_EQ(element->attributes[1].value, L"2");
    EXPECT_TRUE(element->attributes[1].onNewLine);
    ASSERT_EQ(element->children.size(), 2u);
    for (const xml::CXmlNode& child : element->children) {
        EXPECT_EQ(child.row, 0u);
        EXPECT_EQ(child.column, 0u);
        // Code that takes a clone can't walk up from its children by parent.
        EXPECT_EQ(child.parent, nullptr);
    }
    EXPECT_EQ(element->children[0].asText()->text, L"x");
    EXPECT_EQ(element->children[1].asElement()->name, L"f");
    // The children are copied as well, not shared with the original.
    EXPECT_NE(&element->children[1], &original.children[1]);
}

}  // namespace
