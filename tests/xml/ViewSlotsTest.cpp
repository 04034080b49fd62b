// The slot order of the document view, proven from outside: every operation is called through
// the raw slot table by its contract number, from C. A moved or missing slot answers wrongly.
#include <gtest/gtest.h>

#include <string>

#include "ViewDocument.h"
#include "ViewSlots.h"
#include "foundation/CSafeString.h"
#include "foundation/TypeIds.h"
#include "support/RawSlots.h"
#include "xml/view/CXmlParser.h"
#include "xml/view/IXmlReader.h"

namespace {

// The order matters. Attributes 0 to 9 follow the typed attribute slots, so attribute n is read
// through slot 34 + n. Children 0 to 9 follow the value slot pairs, so child n uses 9 + 2n for the
// child form and 10 + 2n for the own form. A second Int stands at index 10. The attribute, the
// child and the root text hold different values for each type, so reading from the wrong place
// shows.
const char kSlots[] =
    "<Root u64='zz' color='#00ff00' quaternion='0,0,0,2' vector3='1,2,3' vector2='4,5'"
    " float='2.5' uint='4000000000' int='-7' bool='false' string='xyz'>"
    "root text"
    "<U64>10</U64><Color>blue</Color><Quaternion>0,0,3,0</Quaternion><Vector3>7,8,9</Vector3>"
    "<Vector2>6,4</Vector2><Float>0.25</Float><UInt>4000000001</UInt><Int>-9</Int>"
    "<Bool>true</Bool><String>abc</String><Int>5</Int>"
    "</Root>";

// The cast relies on wchar_t being 16 bits wide, as it is on Windows.
const unsigned short* units(const wchar_t* text) { return reinterpret_cast<const unsigned short*>(text); }

// Null becomes a visible word, because building a wstring from a null pointer is undefined.
std::wstring fromUnits(const unsigned short* text) {
    return text == nullptr ? L"(null)" : std::wstring(reinterpret_cast<const wchar_t*>(text));
}

class ViewSlots : public testing::Test {
protected:
    ViewSlots() : document_(kSlots), root_(document_.root()) {}

    // Declared before root_, so that it is built when root_ is taken from it. The node pointer is
    // used only while this document lives.
    CViewDocument document_;
    void* root_;
};

TEST_F(ViewSlots, NavigationSlots) {
    // A cast to the node's own interface gives the same address back, and a cast to the reader's
    // interface gives null.
    EXPECT_EQ(rawCast(root_, TYPEID_IXmlReaderNode), root_);
    EXPECT_EQ(rawCast(root_, TYPEID_IXmlReader), nullptr);

    std::wstring name;
    CSafeStringW nameOut(name);
    // The callee sees only a void* and uses it as an ISafeStringW, so the pointer has to be
    // converted to that interface first. The address of the adapter itself need not be the same.
    rawNodeOut(root_, 2, static_cast<ISafeStringW*>(&nameOut));
    EXPECT_EQ(name, L"Root");
    EXPECT_EQ(rawNodeName(root_, 3, units(L"Root")), 1);
    EXPECT_EQ(rawNodeName(root_, 3, units(L"root")), 0);
    EXPECT_EQ(rawNodeCountByName(root_, 4, units(L"Int")), 2);
    // Eleven child elements; the root's own text is not counted.
    EXPECT_EQ(rawNodeCount(root_, 5), 11);
    void* tenth = rawNodeAt(root_, 6, 10);
    ASSERT_NE(tenth, nullptr);
    EXPECT_EQ(fromUnits(rawNodeText(tenth, 30)), L"5");
    EXPECT_EQ(rawNodeAt(root_, 6, -1), nullptr);
    // The first Int is child 7, so a search behind it finds the second one at 10. With the case
    // flag set, "int" matches neither.
    EXPECT_EQ(rawNodeFindIndex(root_, 7, units(L"int"), 7, 0), 10);
    EXPECT_EQ(rawNodeFindIndex(root_, 7, units(L"int"), 7, 1), -1);
    EXPECT_EQ(rawNodeFind(root_, 8, units(L"vector2"), 0), rawNodeAt(root_, 6, 4));
    EXPECT_EQ(rawNodeFind(root_, 8, units(L"vector2"), 1), nullptr);
}

// Odd slots from 9 to 27 read the first child of a given name, and the even slot after each reads
// the node it is called on.
TEST_F(ViewSlots, ValueSlotsInPairsOfChildFormAndOwnForm) {
    unsigned long long u64 = 0;
    EXPECT_EQ(rawNodeGetChildValue(root_, 9, units(L"U64"), &u64), 1);
    // "10" is read in base 36, which gives 36.
    EXPECT_EQ(u64, 36u);
    EXPECT_EQ(rawNodeGetValue(rawNodeFind(root_, 8, units(L"U64"), 1), 10, &u64), 1);

    float rgb[3] = {};
    EXPECT_EQ(rawNodeGetChildValue(root_, 11, units(L"Color"), rgb), 1);
    EXPECT_EQ(rgb[2], 1.0f);
    EXPECT_EQ(rawNodeGetValue(rawNodeAt(root_, 6, 1), 12, rgb), 1);

    float q[4] = {};
    EXPECT_EQ(rawNodeGetChildValue(root_, 13, units(L"Quaternion"), q), 1);
    // 0,0,3,0 comes back normalised, so the third component is 1 and not 3.
    EXPECT_EQ(q[2], 1.0f);
    EXPECT_EQ(rawNodeGetValue(rawNodeAt(root_, 6, 2), 14, q), 1);

    float v3[3] = {};
    EXPECT_EQ(rawNodeGetChildValue(root_, 15, units(L"Vector3"), v3), 1);
    EXPECT_EQ(v3[2], 9.0f);
    EXPECT_EQ(rawNodeGetValue(rawNodeAt(root_, 6, 3), 16, v3), 1);

    float v2[2] = {};
    EXPECT_EQ(rawNodeGetChildValue(root_, 17, units(L"Vector2"), v2), 1);
    EXPECT_EQ(v2[1], 4.0f);
    EXPECT_EQ(rawNodeGetValue(rawNodeAt(root_, 6, 4), 18, v2), 1);

    float number = 0;
    EXPECT_EQ(rawNodeGetChildValue(root_, 19, units(L"Float"), &number), 1);
    EXPECT_EQ(number, 0.25f);
    EXPECT_EQ(rawNodeGetValue(rawNodeAt(root_, 6, 5), 20, &number), 1);

    unsigned int unsignedNumber = 0;
    EXPECT_EQ(rawNodeGetChildValue(root_, 21, units(L"UInt"), &unsignedNumber), 1);
    // Above the largest int, so a slot that read the text as signed could not give this number.
    EXPECT_EQ(unsignedNumber, 4000000001u);
    EXPECT_EQ(rawNodeGetValue(rawNodeAt(root_, 6, 6), 22, &unsignedNumber), 1);

    int signedNumber = 0;
    EXPECT_EQ(rawNodeGetChildValue(root_, 23, units(L"Int"), &signedNumber), 1);
    // The child form stops at the first Int, child 7. The own form is then called on child 10, and
    // the change from -9 to 5 shows that it wrote its own value.
    EXPECT_EQ(signedNumber, -9);
    EXPECT_EQ(rawNodeGetValue(rawNodeAt(root_, 6, 10), 24, &signedNumber), 1);
    EXPECT_EQ(signedNumber, 5);

    bool truth = false;
    EXPECT_EQ(rawNodeGetChildValue(root_, 25, units(L"Bool"), &truth), 1);
    EXPECT_TRUE(truth);
    EXPECT_EQ(rawNodeGetValue(rawNodeAt(root_, 6, 8), 26, &truth), 1);

    std::string text;
    CSafeString textOut(text);
    EXPECT_EQ(rawNodeGetChildValue(root_, 27, units(L"String"), static_cast<ISafeString*>(&textOut)), 1);
    EXPECT_EQ(text, "abc");
    // Called on the root itself, so the result is the root's leading text instead of that of the
    // String child.
    EXPECT_EQ(rawNodeGetValue(root_, 28, static_cast<ISafeString*>(&textOut)), 1);
    EXPECT_EQ(text, "root text");

    // The same element that slot 15 parsed into three floats is returned here as its plain text.
    EXPECT_EQ(fromUnits(rawNodeChildText(root_, 29, units(L"Vector3"))), L"7,8,9");
    EXPECT_EQ(fromUnits(rawNodeText(root_, 30)), L"root text");
}

TEST_F(ViewSlots, AttributeSlots) {
    EXPECT_EQ(rawNodeCount(root_, 31), 10);
    std::wstring name;
    CSafeStringW nameOut(name);
    rawNodeIndexOut(root_, 32, 9, static_cast<ISafeStringW*>(&nameOut));
    EXPECT_EQ(name, L"string");
    // The attribute is spelled "float" and stands at index 5; only the search that ignores case
    // finds it.
    EXPECT_EQ(rawNodeFindByName(root_, 33, units(L"FLOAT"), 0), 5);
    EXPECT_EQ(rawNodeFindByName(root_, 33, units(L"FLOAT"), 1), -1);

    unsigned long long u64 = 0;
    EXPECT_EQ(rawNodeGetIndexedValue(root_, 34, 0, &u64), 1);
    // "zz" in base 36 is 35 * 36 + 35 = 1295.
    EXPECT_EQ(u64, 1295u);
    float rgb[3] = {};
    EXPECT_EQ(rawNodeGetIndexedValue(root_, 35, 1, rgb), 1);
    EXPECT_EQ(rgb[1], 1.0f);
    float q[4] = {};
    EXPECT_EQ(rawNodeGetIndexedValue(root_, 36, 2, q), 1);
    EXPECT_EQ(q[3], 1.0f);
    float v3[3] = {};
    EXPECT_EQ(rawNodeGetIndexedValue(root_, 37, 3, v3), 1);
    EXPECT_EQ(v3[2], 3.0f);
    float v2[2] = {};
    EXPECT_EQ(rawNodeGetIndexedValue(root_, 38, 4, v2), 1);
    EXPECT_EQ(v2[1], 5.0f);
    float number = 0;
    EXPECT_EQ(rawNodeGetIndexedValue(root_, 39, 5, &number), 1);
    EXPECT_EQ(number, 2.5f);
    unsigned int unsignedNumber = 0;
    EXPECT_EQ(rawNodeGetIndexedValue(root_, 40, 6, &unsignedNumber), 1);
    EXPECT_EQ(unsignedNumber, 4000000000u);
    int signedNumber = 0;
    EXPECT_EQ(rawNodeGetIndexedValue(root_, 41, 7, &signedNumber), 1);
    EXPECT_EQ(signedNumber, -7);
    // Starts as true because the attribute says false; otherwise a slot that wrote nothing would
    // pass.
    bool truth = true;
    EXPECT_EQ(rawNodeGetIndexedValue(root_, 42, 8, &truth), 1);
    EXPECT_FALSE(truth);
    std::string text;
    CSafeString textOut(text);
    EXPECT_EQ(rawNodeGetIndexedValue(root_, 43, 9, static_cast<ISafeString*>(&textOut)), 1);
    EXPECT_EQ(text, "xyz");
    std::wstring value;
    CSafeStringW valueOut(value);
    // Slot 44 gives the text as written, so attribute 0, which slot 34 read as 1295, is "zz" here.
    EXPECT_EQ(rawNodeGetIndexedValue(root_, 44, 0, static_cast<ISafeStringW*>(&valueOut)), 1);
    EXPECT_EQ(value, L"zz");
    EXPECT_EQ(rawNodeGetIndexedValue(root_, 44, -1, static_cast<ISafeStringW*>(&valueOut)), 0);
}

TEST(ViewReaderSlots, CastRootAndDeletingDestructor) {
    // Converted to the interface before it becomes a void*, because the raw calls need the address
    // where the interface's table pointer lies.
    void* reader = static_cast<IXmlReader*>(new CXmlParser("<only/>", nullptr, nullptr));
    EXPECT_EQ(rawCast(reader, TYPEID_IXmlReader), reader);
    EXPECT_EQ(rawCast(reader, TYPEID_IXmlReaderNode), nullptr);
    // Slot numbers belong to one interface: slot 2 of the reader returns the root node, while slot
    // 2 of a node writes its name.
    void* root = rawNodeObject(reader, 2);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(rawCast(root, TYPEID_IXmlReaderNode), root);
    EXPECT_EQ(rawNodeName(root, 3, units(L"only")), 1);
    // Has to come last, since the reader must not be used once this call has destroyed it. The
    // result is only compared as an address.
    EXPECT_EQ(rawDeletingDestructor(reader, 1), reader);
}

}  // namespace
