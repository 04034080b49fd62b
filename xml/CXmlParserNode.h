#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include <boost/ptr_container/ptr_vector.hpp>

#include "foundation/Implements.h"
#include "xml/IXmlReader.h"
#include "xml/SharedText.h"

class CXmlParser;

namespace detail {

// One element of a parsed document as game modules see it. Built once by its document and
// never changed afterwards; children and attributes live as long as the node.
//
// Indexes that come from outside are checked: an index out of range gives null, -1 or false
// and leaves the out argument alone, like a missing value.
class CXmlParserNode final : public Implements<CXmlParserNode, IXmlReaderNode> {
public:
    typedef std::pair<std::wstring, std::wstring> Attribute;

    CXmlParserNode(CXmlParser* owner, CSharedText name, CSharedText text);
    // A deep copy for `owner`: name and text records shared, children and attributes copied.
    CXmlParserNode(const CXmlParserNode& source, CXmlParser* owner);
    CXmlParserNode(const CXmlParserNode&) = delete;
    CXmlParserNode& operator=(const CXmlParserNode&) = delete;

    // Building.
    void reserveChildren(std::size_t count);
    void appendChild(std::unique_ptr<CXmlParserNode> child);
    void setText(const CSharedText& text);
    void setAttributes(std::unique_ptr<Attribute[]> attributes, std::uint32_t count);

    const CSharedText& sharedName() const { return name_; }
    const CSharedText& sharedText() const { return text_; }
    std::size_t childCount() const { return children_.size(); }
    const CXmlParserNode& child(std::size_t index) const { return children_[index]; }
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

    [[maybe_unused]] CXmlParser* owner_;  // not owned; part of the layout, no operation uses it
    CSharedText name_;
    CSharedText text_;
    boost::ptr_vector<CXmlParserNode> children_;
    std::uint32_t attributeCount_;
    std::unique_ptr<Attribute[]> attributes_;
};

}  // namespace detail
