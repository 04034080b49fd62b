/*
 * Builds, searches, copies and edits one element of the document tree. Lookups by name are linear
 * scans in which the first match wins. Nodes handed to appendChild pass through adoptChild, which
 * transfers ownership and sets the parent, whereas clone fills the copy's children directly and
 * leaves them detached. Pointers and indexes obtained from a lookup hold only until the children
 * or attributes change.
 */
#include "XmlNodeElement.h"

#include <algorithm>
#include <utility>

namespace xml {

CXmlNodeElement::CXmlNodeElement(std::wstring name) : name(std::move(name)) {}

bool CXmlNodeElement::isElement() const { return true; }

// Recurses through the children's own clone(), so the call depth follows the depth of the tree.
std::unique_ptr<CXmlNode> CXmlNodeElement::clone() const {
    auto copy = std::make_unique<CXmlNodeElement>(name);
    copy->attributes = attributes;
    copy->children.reserve(children.size());
    // The copied children stay detached: clone() promises no parent anywhere in the copy.
    for (const CXmlNode& child : children)
        copy->children.push_back(child.clone().release());
    return copy;
}

const CXmlNodeElement* CXmlNodeElement::asElement() const { return this; }

CXmlNodeElement* CXmlNodeElement::asElement() { return this; }

const CXmlNodeText* CXmlNodeElement::asText() const { return nullptr; }

CXmlNodeText* CXmlNodeElement::asText() { return nullptr; }

std::size_t CXmlNodeElement::findElement(std::size_t after, std::wstring_view name) const {
    // With children <a>, a text and <a>, searching for "a" after npos gives 0, after 0 gives 2,
    // and after 2 gives npos. A loop must stop at npos, as feeding it back in starts over at index
    // 0.
    for (std::size_t index = after == npos ? 0 : after + 1; index < children.size(); ++index) {
        const CXmlNodeElement* element = children[index].asElement();
        if (element && element->name == name)
            return index;
    }
    return npos;
}

const CXmlNodeElement* CXmlNodeElement::firstElement(std::wstring_view name) const {
    const std::size_t index = findElement(npos, name);
    return index == npos ? nullptr : children[index].asElement();
}

CXmlNodeElement* CXmlNodeElement::firstElement(std::wstring_view name) {
    return const_cast<CXmlNodeElement*>(std::as_const(*this).firstElement(name));
}

const std::wstring* CXmlNodeElement::attributeValue(std::wstring_view name) const {
    for (const CXmlAttribute& attribute : attributes) {
        if (attribute.name == name)
            return &attribute.value;
    }
    return nullptr;
}

void CXmlNodeElement::setAttribute(std::wstring_view name, std::wstring value,
                                   std::optional<bool> onNewLine) {
    // When a name is repeated, only its first occurrence changes, which is also the one
    // attributeValue() reads.
    const auto found =
        std::find_if(attributes.begin(), attributes.end(),
                     [name](const CXmlAttribute& attribute) { return attribute.name == name; });
    if (found == attributes.end()) {
        attributes.push_back({std::wstring(name), std::move(value), onNewLine.value_or(false)});
        return;
    }
    found->value = std::move(value);
    if (onNewLine)
        found->onNewLine = *onNewLine;
}

void CXmlNodeElement::clearAttributes() { attributes.clear(); }

void CXmlNodeElement::clearChildren() { children.clear(); }

std::size_t CXmlNodeElement::removeElements(std::wstring_view name) {
    return removeChildrenIf([name](const CXmlNode& child) {
        const CXmlNodeElement* element = child.asElement();
        return element != nullptr && element->name == name;
    });
}

void CXmlNodeElement::adoptChild(std::unique_ptr<CXmlNode> node) {
    // The reference is taken first because release() empties `node`, which must not be null. The
    // parent is set only once the container holds the node.
    CXmlNode& adopted = *node;
    children.push_back(node.release());  // the container frees the node if it cannot grow
    adopted.parent = this;
}

}  // namespace xml
