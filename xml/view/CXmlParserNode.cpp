/*
 * Answers queries on one parsed element: its children and attributes by index or name, and its
 * texts as numbers, vectors, colours or strings. Values are stored as text and parsed anew at each
 * call, so a malformed value shows only when it is asked for. The typed child getters pick a child
 * by name and run that child's own getter; the attribute getters check the index and pass the
 * value to a parse function. Names, texts and arrays lie in arena storage that the node does not
 * own.
 */
#include "CXmlParserNode.h"

#include "foundation/TypeIds.h"
#include "xml/TypedValues.h"
#include "xml/view/DocumentArena.h"
#include "xml/view/NameMatch.h"

namespace xml::view {

namespace {

// The 7-bit form of a text, handed to the caller's string only when the whole text qualifies.
bool assignAscii(const wchar_t* text, ISafeString* out) {
    // A local string receives the conversion, so a text that fails halfway leaves nothing in
    // `out`.
    std::string ascii;
    if (!xml::toAsciiText(text, &ascii))
        return false;
    out->assignText(ascii.c_str());
    return true;
}

}  // namespace

// With both counts at 0 the null arrays are not read: the loops and index checks below stop at the
// count before they touch an array.
CXmlParserNode::CXmlParserNode(CDocumentArena& storage, CViewText name)
    : storage_(&storage),
      name_(name),
      children_(nullptr),
      attributes_(nullptr),
      childCount_(0),
      attributeCount_(0) {}

// Recurses once per level of the tree. Names, texts and the attribute arrays of the copy still
// point into the storage of the source, which must therefore live as long as the copy does.
CXmlParserNode* CXmlParserNode::copyInto(CDocumentArena& arena) const {
    CXmlParserNode* copy = arena.make<CXmlParserNode>(arena, name_);
    copy->text_ = text_;
    // Attributes are never changed once built, so the copy shares the array itself.
    copy->setAttributes(attributes_, attributeCount_);
    // A leaf keeps the null array and zero count it got from the constructor.
    if (childCount_ != 0) {
        CXmlParserNode** children = arena.makeArray<CXmlParserNode*>(childCount_);
        for (std::uint32_t i = 0; i < childCount_; ++i)
            children[i] = children_[i]->copyInto(arena);
        copy->setChildren(children, childCount_);
    }
    return copy;
}

// Stores the pointer and copies nothing, so the array must outlive the node. A second call
// replaces the list, which is how the builder puts in the children of referenced elements; the
// earlier array just stays in the arena.
void CXmlParserNode::setChildren(CXmlParserNode* const* children, std::uint32_t count) {
    children_ = children;
    childCount_ = count;
}

void CXmlParserNode::setAttributes(const Attribute* attributes, std::uint32_t count) {
    attributes_ = attributes;
    attributeCount_ = count;
}

void* CXmlParserNode::cast(unsigned int typeId) {
    return typeId == TYPEID_IXmlReaderNode ? static_cast<IXmlReaderNode*>(this) : nullptr;
}

void CXmlParserNode::getName(ISafeStringW* out) { out->assignText(name_.chars()); }

bool CXmlParserNode::hasName(const wchar_t* name) { return namesEqual(name_.chars(), name_.length(), name); }

// Compares names as firstChildNamed() does, so a result above 0 means that the getters by child
// name have a child to read, though not that its value can be parsed.
int CXmlParserNode::countChildren(const wchar_t* name) {
    int count = 0;
    for (std::uint32_t i = 0; i < childCount_; ++i) {
        const CViewText childName = children_[i]->name_;
        if (namesEqual(childName.chars(), childName.length(), name))
            ++count;
    }
    return count;
}

int CXmlParserNode::getChildCount() { return static_cast<int>(childCount_); }

// findChild() relies on this check: it passes on the -1 of a failed search and gets null back.
IXmlReaderNode* CXmlParserNode::getChild(int index) {
    if (index < 0 || static_cast<std::uint32_t>(index) >= childCount_)
        return nullptr;
    return children_[index];
}

int CXmlParserNode::findChildIndex(const wchar_t* name, int after, bool caseSensitive) {
    return indexOfChild(name, after, caseSensitive);
}

// The search begins behind `after`, so -1 begins at the first child, and feeding each result back
// in walks through the children of that name. For children a, b, a, a search for a gives 0 from
// -1, then 2 from 0, then -1 from 2. Feeding that last -1 in again would start over, so a loop has
// to stop there.
int CXmlParserNode::indexOfChild(const wchar_t* name, int after, bool caseSensitive) const {
    if (after < -1)
        return -1;
    for (std::uint32_t i = static_cast<std::uint32_t>(after + 1); i < childCount_; ++i) {
        const CViewText childName = children_[i]->name_;
        if (namesMatch(childName.chars(), childName.length(), name, caseSensitive))
            return static_cast<int>(i);
    }
    return -1;
}

IXmlReaderNode* CXmlParserNode::findChild(const wchar_t* name, bool caseSensitive) {
    return getChild(findChildIndex(name, -1, caseSensitive));
}

// There is no choice of case here, unlike in indexOfChild(). A child that findChild() finds with
// `caseSensitive` false can therefore be missing for the typed getters.
CXmlParserNode* CXmlParserNode::firstChildNamed(const wchar_t* name) {
    for (std::uint32_t i = 0; i < childCount_; ++i) {
        const CViewText childName = children_[i]->name_;
        if (namesEqual(childName.chars(), childName.length(), name))
            return children_[i];
    }
    return nullptr;
}

// A missing child and a malformed value both give false, and the caller cannot tell them apart.
// `Out` is deduced from `out` and from `getter`, so a pair that does not fit together fails to
// compile.
template <class Out>
bool CXmlParserNode::getFromChild(const wchar_t* name, Out* out, bool (CXmlParserNode::*getter)(Out*)) {
    CXmlParserNode* child = firstChildNamed(name);
    return child != nullptr && (child->*getter)(out);
}

bool CXmlParserNode::getChildUInt64(const wchar_t* name, unsigned long long* out) {
    return getFromChild(name, out, &CXmlParserNode::getUInt64);
}

bool CXmlParserNode::getUInt64(unsigned long long* out) { return xml::parseUInt64(text_.chars(), out); }

// `Out` is float for colours, quaternions and vectors alike, so a mix-up of their getters would
// still compile. No length is passed either: the caller's array must have room for all that the
// chosen getter writes.
bool CXmlParserNode::getChildColor(const wchar_t* name, float* rgb) {
    return getFromChild(name, rgb, &CXmlParserNode::getColor);
}

bool CXmlParserNode::getColor(float* rgb) { return xml::parseColor(text_.chars(), rgb); }

bool CXmlParserNode::getChildQuaternion(const wchar_t* name, float* q) {
    return getFromChild(name, q, &CXmlParserNode::getQuaternion);
}

bool CXmlParserNode::getQuaternion(float* q) { return xml::parseQuaternion(text_.chars(), q); }

bool CXmlParserNode::getChildVector3(const wchar_t* name, float* v) {
    return getFromChild(name, v, &CXmlParserNode::getVector3);
}

bool CXmlParserNode::getVector3(float* v) { return xml::parseVector3(text_.chars(), v); }

bool CXmlParserNode::getChildVector2(const wchar_t* name, float* v) {
    return getFromChild(name, v, &CXmlParserNode::getVector2);
}

bool CXmlParserNode::getVector2(float* v) { return xml::parseVector2(text_.chars(), v); }

bool CXmlParserNode::getChildFloat(const wchar_t* name, float* out) {
    return getFromChild(name, out, &CXmlParserNode::getFloat);
}

bool CXmlParserNode::getFloat(float* out) { return xml::parseFloat(text_.chars(), out); }

bool CXmlParserNode::getChildUInt(const wchar_t* name, unsigned int* out) {
    return getFromChild(name, out, &CXmlParserNode::getUInt);
}

bool CXmlParserNode::getUInt(unsigned int* out) { return xml::parseUInt(text_.chars(), out); }

bool CXmlParserNode::getChildInt(const wchar_t* name, int* out) {
    return getFromChild(name, out, &CXmlParserNode::getInt);
}

bool CXmlParserNode::getInt(int* out) { return xml::parseInt(text_.chars(), out); }

bool CXmlParserNode::getChildBool(const wchar_t* name, bool* out) {
    return getFromChild(name, out, &CXmlParserNode::getBool);
}

bool CXmlParserNode::getBool(bool* out) { return xml::parseBool(text_.chars(), out); }

bool CXmlParserNode::getChildString(const wchar_t* name, ISafeString* out) {
    return getFromChild(name, out, &CXmlParserNode::getString);
}

// Fails for a text with characters beyond 7 bits, which getText() still hands out in wide form.
bool CXmlParserNode::getString(ISafeString* out) { return assignAscii(text_.chars(), out); }

// Gives the stored characters themselves, not a copy: the caller must not free them, and they last
// only as long as the storage. Null means that no child has the name.
const wchar_t* CXmlParserNode::getChildText(const wchar_t* name) {
    const CXmlParserNode* child = firstChildNamed(name);
    return child != nullptr ? child->text_.chars() : nullptr;
}

const wchar_t* CXmlParserNode::getText() { return text_.chars(); }

int CXmlParserNode::getAttributeCount() { return static_cast<int>(attributeCount_); }

// Bounds check behind the attribute getters. The -1 of a failed findAttribute() gives null here,
// so its result can go straight into a getter, which then reports false.
const CXmlParserNode::Attribute* CXmlParserNode::attributeAt(int index) const {
    if (index < 0 || static_cast<std::uint32_t>(index) >= attributeCount_)
        return nullptr;
    return &attributes_[static_cast<std::uint32_t>(index)];
}

// An index out of range is not reported: `out` just keeps its former content. Callers who need to
// know compare with getAttributeCount() first.
void CXmlParserNode::getAttributeName(int index, ISafeStringW* out) {
    if (const Attribute* attribute = attributeAt(index))
        out->assignText(attribute->name.chars());
}

// The first match wins and there is no start index, so a later attribute that also matches can be
// reached only by its index.
int CXmlParserNode::findAttribute(const wchar_t* name, bool caseSensitive) {
    for (std::uint32_t i = 0; i < attributeCount_; ++i) {
        const CViewText attributeName = attributes_[i].name;
        if (namesMatch(attributeName.chars(), attributeName.length(), name, caseSensitive))
            return static_cast<int>(i);
    }
    return -1;
}

// Takes a free parse function where getFromChild() takes a member getter, because an attribute is
// a plain pair of texts and not a node. Without the attribute, `parse` is not called.
template <class Out>
bool CXmlParserNode::getFromAttribute(int index, Out* out, bool (*parse)(const wchar_t*, Out*)) const {
    const Attribute* attribute = attributeAt(index);
    return attribute != nullptr && parse(attribute->value.chars(), out);
}

bool CXmlParserNode::getAttributeUInt64(int index, unsigned long long* out) {
    return getFromAttribute(index, out, &xml::parseUInt64);
}

bool CXmlParserNode::getAttributeColor(int index, float* rgb) {
    return getFromAttribute(index, rgb, &xml::parseColor);
}

bool CXmlParserNode::getAttributeQuaternion(int index, float* q) {
    return getFromAttribute(index, q, &xml::parseQuaternion);
}

bool CXmlParserNode::getAttributeVector3(int index, float* v) {
    return getFromAttribute(index, v, &xml::parseVector3);
}

bool CXmlParserNode::getAttributeVector2(int index, float* v) {
    return getFromAttribute(index, v, &xml::parseVector2);
}

bool CXmlParserNode::getAttributeFloat(int index, float* out) {
    return getFromAttribute(index, out, &xml::parseFloat);
}

bool CXmlParserNode::getAttributeUInt(int index, unsigned int* out) {
    return getFromAttribute(index, out, &xml::parseUInt);
}

bool CXmlParserNode::getAttributeInt(int index, int* out) {
    return getFromAttribute(index, out, &xml::parseInt);
}

bool CXmlParserNode::getAttributeBool(int index, bool* out) {
    return getFromAttribute(index, out, &xml::parseBool);
}

// Has the same 7-bit limit as getString(); getAttributeValue() is the way to read other texts.
bool CXmlParserNode::getAttributeString(int index, ISafeString* out) {
    const Attribute* attribute = attributeAt(index);
    return attribute != nullptr && assignAscii(attribute->value.chars(), out);
}

// False means only that the index is out of range. Wide text needs no conversion, so an empty
// value still gives true.
bool CXmlParserNode::getAttributeValue(int index, ISafeStringW* out) {
    const Attribute* attribute = attributeAt(index);
    if (attribute == nullptr)
        return false;
    out->assignText(attribute->value.chars());
    return true;
}

}  // namespace xml::view
