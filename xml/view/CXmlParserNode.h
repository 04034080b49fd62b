#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/Implements.h"
#include "xml/view/IXmlReader.h"
#include "xml/view/ViewText.h"

namespace xml::view {

// One element of a parsed document as game modules see it. Built once by its document and
// never changed afterwards. The node, its children and attribute arrays and its records live in
// the document's storage and are freed with it, never one by one.
//
// Indexes that come from outside are checked: an index out of range gives null, -1 or false
// and leaves the out argument alone, like a missing value.
class CXmlParserNode final : public Implements<CXmlParserNode, IXmlReaderNode> {
public:
    struct Attribute {
        CViewText name;
        CViewText value;
    };

    CXmlParserNode(CDocumentArena& storage, CViewText name);
    CXmlParserNode(const CXmlParserNode&) = delete;
    CXmlParserNode& operator=(const CXmlParserNode&) = delete;

    // A deep copy in `arena`: records shared, nodes and their arrays copied.
    CXmlParserNode* copyInto(CDocumentArena& arena) const;

    // Building. The arrays are the document's and stay where they are.
    void setText(CViewText text) { text_ = text; }
    void setChildren(CXmlParserNode* const* children, std::uint32_t count);
    void setAttributes(const Attribute* attributes, std::uint32_t count);

    // The storage of the document that holds the node.
    CDocumentArena& storage() const { return *storage_; }
    CViewText name() const { return name_; }
    CViewText text() const { return text_; }
    std::size_t childCount() const { return childCount_; }
    const CXmlParserNode& child(std::size_t index) const { return *children_[index]; }
    CXmlParserNode* const* children() const { return children_; }
    std::size_t attributeCount() const { return attributeCount_; }
    const Attribute& attribute(std::size_t index) const { return attributes_[index]; }
    // findChildIndex() for the builder, which holds its nodes as constant.
    int indexOfChild(const wchar_t* name, int after, bool caseSensitive) const;

    void* cast(unsigned int typeId) override;

    void getName(ISafeStringW* out) override;
    bool hasName(const wchar_t* name) override;
    int countChildren(const wchar_t* name) override;
    int getChildCount() override;
    IXmlReaderNode* getChild(int index) override;
    int findChildIndex(const wchar_t* name, int after, bool caseSensitive) override;
    IXmlReaderNode* findChild(const wchar_t* name, bool caseSensitive) override;
    bool getChildUInt64(const wchar_t* name, unsigned long long* out) override;
    bool getUInt64(unsigned long long* out) override;
    bool getChildColor(const wchar_t* name, float* rgb) override;
    bool getColor(float* rgb) override;
    bool getChildQuaternion(const wchar_t* name, float* q) override;
    bool getQuaternion(float* q) override;
    bool getChildVector3(const wchar_t* name, float* v) override;
    bool getVector3(float* v) override;
    bool getChildVector2(const wchar_t* name, float* v) override;
    bool getVector2(float* v) override;
    bool getChildFloat(const wchar_t* name, float* out) override;
    bool getFloat(float* out) override;
    bool getChildUInt(const wchar_t* name, unsigned int* out) override;
    bool getUInt(unsigned int* out) override;
    bool getChildInt(const wchar_t* name, int* out) override;
    bool getInt(int* out) override;
    bool getChildBool(const wchar_t* name, bool* out) override;
    bool getBool(bool* out) override;
    bool getChildString(const wchar_t* name, ISafeString* out) override;
    bool getString(ISafeString* out) override;
    const wchar_t* getChildText(const wchar_t* name) override;
    const wchar_t* getText() override;
    int getAttributeCount() override;
    void getAttributeName(int index, ISafeStringW* out) override;
    int findAttribute(const wchar_t* name, bool caseSensitive) override;
    bool getAttributeUInt64(int index, unsigned long long* out) override;
    bool getAttributeColor(int index, float* rgb) override;
    bool getAttributeQuaternion(int index, float* q) override;
    bool getAttributeVector3(int index, float* v) override;
    bool getAttributeVector2(int index, float* v) override;
    bool getAttributeFloat(int index, float* out) override;
    bool getAttributeUInt(int index, unsigned int* out) override;
    bool getAttributeInt(int index, int* out) override;
    bool getAttributeBool(int index, bool* out) override;
    bool getAttributeString(int index, ISafeString* out) override;
    bool getAttributeValue(int index, ISafeStringW* out) override;

private:
    // The child getters: the first child of exactly that name answers, even when its value is
    // malformed and a later one of the same name would not be.
    template <class Out>
    bool getFromChild(const wchar_t* name, Out* out, bool (CXmlParserNode::*getter)(Out*));
    template <class Out>
    bool getFromAttribute(int index, Out* out, bool (*parse)(const wchar_t*, Out*)) const;

    CXmlParserNode* firstChildNamed(const wchar_t* name);
    const Attribute* attributeAt(int index) const;

    CDocumentArena* storage_;  // not owned
    CViewText name_;
    CViewText text_;
    CXmlParserNode* const* children_;
    const Attribute* attributes_;
    std::uint32_t childCount_;
    std::uint32_t attributeCount_;
};

}  // namespace xml::view
