// The typed getters of the document view in their three forms (own text, first child of a
// name, attribute by index), through the interface header only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewDocument.h"
#include "foundation/CSafeString.h"
#include "xml/view/IXmlReader.h"

namespace {

// Each value appears as an element text and as an attribute; "Bad" and "bad" are malformed
// for every type.
const char kValues[] =
    "<Values u64='zz' color='#00ff00' quaternion='0,0,0,2' vector3='1,2,3' vector2='4,5'"
    " float='2.5' uint='-1' int='-7' bool='true' string='abc' bad='&#233;!'>"
    "<U64>zz</U64><Color>red</Color><Quaternion>0, 0, 0, 2</Quaternion>"
    "<Vector3> 1.5 ,2, 3e1 </Vector3><Vector2>4,5</Vector2><Float>2.5</Float>"
    "<UInt>-1</UInt><Int>-7</Int><Bool>true</Bool><String>abc</String>"
    "<Bad>&#233;!</Bad>"
    "</Values>";

// One value type's test data. own is called on the child element, the other two on the root with a
// child name or an attribute index. childValue also sets the length of the buffer the getters
// write into, so it needs one entry per component, and attributeValue must be just as long.
// untouched fills the buffer beforehand and has to differ from the expected values, or a getter
// that wrote nothing could still pass.
template <class Value>
struct TypedForms {
    const wchar_t* child;
    const wchar_t* attribute;
    bool (IXmlReaderNode::*own)(Value*);
    bool (IXmlReaderNode::*fromChild)(const wchar_t*, Value*);
    bool (IXmlReaderNode::*fromAttribute)(int, Value*);
    std::vector<Value> childValue;
    std::vector<Value> attributeValue;
    Value untouched;
};

// Runs one TypedForms through its three getters, first on well-formed input and then on input they
// must refuse. The getters write through the vector's data(), which rules out bool:
// std::vector<bool> offers no such array, so TruthValues spells the same calls out.
template <class Value>
void expectAllForms(IXmlReaderNode* root, const TypedForms<Value>& forms) {
    // One test runs several types through here; the trace puts the child name into each failure
    // message to tell them apart.
    SCOPED_TRACE(testing::Message() << "child " << testing::PrintToString(std::wstring(forms.child)));
    const std::size_t size = forms.childValue.size();
    std::vector<Value> out(size, forms.untouched);

    IXmlReaderNode* child = root->findChild(forms.child, true);
    // A failed assertion leaves only this helper, so the calling test goes on with its next type.
    // It also keeps the member call below from being made on a null child.
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE((child->*forms.own)(out.data()));
    EXPECT_EQ(out, forms.childValue);

    // Refilled so that the previous result can't hide a getter that returns true without writing.
    out.assign(size, forms.untouched);
    EXPECT_TRUE((root->*forms.fromChild)(forms.child, out.data()));
    EXPECT_EQ(out, forms.childValue);

    out.assign(size, forms.untouched);
    EXPECT_TRUE((root->*forms.fromAttribute)(root->findAttribute(forms.attribute, true), out.data()));
    EXPECT_EQ(out, forms.attributeValue);

    // Malformed, missing and -1: false, and nothing written.
    const std::vector<Value> untouched(size, forms.untouched);
    // The five refused calls below share this buffer, which is compared once at the end, so a
    // write by any of them shows, even of a single component.
    out = untouched;
    // The result of findChild is used unchecked, so the document must hold a Bad element, as
    // kValues does.
    EXPECT_FALSE((root->findChild(L"Bad", true)->*forms.own)(out.data()));
    EXPECT_FALSE((root->*forms.fromChild)(L"Bad", out.data()));
    EXPECT_FALSE((root->*forms.fromChild)(L"Missing", out.data()));
    EXPECT_FALSE((root->*forms.fromAttribute)(root->findAttribute(L"bad", true), out.data()));
    EXPECT_FALSE((root->*forms.fromAttribute)(-1, out.data()));
    EXPECT_EQ(out, untouched);
}

TEST(ViewValues, NumbersInAllThreeForms) {
    CViewDocument document(kValues);
    IXmlReaderNode* root = document.root();
    // The text zz is read in base 36, where z counts 35: 35 * 36 + 35 = 1295.
    expectAllForms<unsigned long long>(root, {L"U64",
                                              L"u64",
                                              &IXmlReaderNode::getUInt64,
                                              &IXmlReaderNode::getChildUInt64,
                                              &IXmlReaderNode::getAttributeUInt64,
                                              {1295},
                                              {1295},
                                              3});
    // A minus sign is accepted for the unsigned type and wraps around: -1 becomes 2^32 - 1 =
    // 4294967295.
    expectAllForms<unsigned int>(root, {L"UInt",
                                        L"uint",
                                        &IXmlReaderNode::getUInt,
                                        &IXmlReaderNode::getChildUInt,
                                        &IXmlReaderNode::getAttributeUInt,
                                        {4294967295u},
                                        {4294967295u},
                                        3});
    expectAllForms<int>(root, {L"Int",
                               L"int",
                               &IXmlReaderNode::getInt,
                               &IXmlReaderNode::getChildInt,
                               &IXmlReaderNode::getAttributeInt,
                               {-7},
                               {-7},
                               3});
    expectAllForms<float>(root, {L"Float",
                                 L"float",
                                 &IXmlReaderNode::getFloat,
                                 &IXmlReaderNode::getChildFloat,
                                 &IXmlReaderNode::getAttributeFloat,
                                 {2.5f},
                                 {2.5f},
                                 3.0f});
}

// These getters are given only a pointer to the first component, so the caller must provide room
// for all: two floats for Vector2, three for a colour or Vector3, four for a quaternion.
TEST(ViewValues, VectorsAndColoursWriteAllTheirComponents) {
    CViewDocument document(kValues);
    IXmlReaderNode* root = document.root();
    // The child uses a colour name and the attribute the hexadecimal spelling, in which ff comes
    // out as 1 and 00 as 0.
    expectAllForms<float>(root, {L"Color",
                                 L"color",
                                 &IXmlReaderNode::getColor,
                                 &IXmlReaderNode::getChildColor,
                                 &IXmlReaderNode::getAttributeColor,
                                 {1, 0, 0},
                                 {0, 1, 0},
                                 9.0f});
    // The result is scaled to length 1: 0, 0, 0, 2 has length 2, and dividing by it gives 0, 0, 0,
    // 1.
    expectAllForms<float>(root, {L"Quaternion",
                                 L"quaternion",
                                 &IXmlReaderNode::getQuaternion,
                                 &IXmlReaderNode::getChildQuaternion,
                                 &IXmlReaderNode::getAttributeQuaternion,
                                 {0, 0, 0, 1},
                                 {0, 0, 0, 1},
                                 9.0f});
    // The child text has blanks around its numbers and an exponent, 3e1 = 30; the attribute is
    // plain, hence the two different results.
    expectAllForms<float>(root, {L"Vector3",
                                 L"vector3",
                                 &IXmlReaderNode::getVector3,
                                 &IXmlReaderNode::getChildVector3,
                                 &IXmlReaderNode::getAttributeVector3,
                                 {1.5f, 2, 30},
                                 {1, 2, 3},
                                 9.0f});
    expectAllForms<float>(root, {L"Vector2",
                                 L"vector2",
                                 &IXmlReaderNode::getVector2,
                                 &IXmlReaderNode::getChildVector2,
                                 &IXmlReaderNode::getAttributeVector2,
                                 {4, 5},
                                 {4, 5},
                                 9.0f});
}

TEST(ViewValues, TruthValues) {
    CViewDocument document(kValues);
    IXmlReaderNode* root = document.root();
    bool out = false;
    EXPECT_TRUE(root->findChild(L"Bool", true)->getBool(&out));
    EXPECT_TRUE(out);
    // Reset before each call, since a true left over from the call before would pass unnoticed.
    out = false;
    EXPECT_TRUE(root->getChildBool(L"Bool", &out));
    EXPECT_TRUE(out);
    out = false;
    EXPECT_TRUE(root->getAttributeBool(root->findAttribute(L"bool", true), &out));
    EXPECT_TRUE(out);

    // Starts as false, so the last check catches a refused call that writes true.
    out = false;
    EXPECT_FALSE(root->getChildBool(L"Bad", &out));
    EXPECT_FALSE(root->getAttributeBool(-1, &out));
    EXPECT_FALSE(root->getAttributeBool(root->findAttribute(L"bad", true), &out));
    EXPECT_FALSE(out);
}

TEST(ViewValues, SevenBitStrings) {
    CViewDocument document(kValues);
    IXmlReaderNode* root = document.root();
    std::string text;
    // The getters write through this wrapper into text, which is why the checks read text and not
    // out.
    CSafeString out(text);
    EXPECT_TRUE(root->findChild(L"String", true)->getString(&out));
    EXPECT_EQ(text, "abc");
    text.clear();
    EXPECT_TRUE(root->getChildString(L"String", &out));
    EXPECT_EQ(text, "abc");
    text.clear();
    EXPECT_TRUE(root->getAttributeString(root->findAttribute(L"string", true), &out));
    EXPECT_EQ(text, "abc");

    // Not empty, so that a getter that clears its target before it fails is caught too. Bad holds
    // character 233, which is beyond the seven-bit range, so it can't be returned as such a
    // string.
    text = "untouched";
    EXPECT_FALSE(root->getChildString(L"Bad", &out));
    EXPECT_FALSE(root->getChildString(L"Missing", &out));
    EXPECT_FALSE(root->getAttributeString(root->findAttribute(L"bad", true), &out));
    EXPECT_FALSE(root->getAttributeString(-1, &out));
    EXPECT_EQ(text, "untouched");
}

}  // namespace
