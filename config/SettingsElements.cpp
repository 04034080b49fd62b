/*
 * Reads and changes settings kept as child elements. The readers build on each other, from
 * elementText through childText to childUInt and childBool, and a missing piece passes up as null
 * or none. Writers go through findOrAddChild, so an existing setting is changed in its place.
 */
#include "config/SettingsElements.h"

#include <memory>
#include <utility>

#include "xml/TypedValues.h"
#include "xml/XmlNodeText.h"

const std::wstring* elementText(const xml::CXmlNodeElement& element) {
    if (element.children.empty())
        return nullptr;
    const xml::CXmlNodeText* text = element.children.front().asText();
    return text ? &text->text : nullptr;
}

const std::wstring* childText(const xml::CXmlNodeElement& element, std::wstring_view name) {
    const xml::CXmlNodeElement* child = element.firstElement(name);
    return child ? elementText(*child) : nullptr;
}

std::optional<unsigned int> childUInt(const xml::CXmlNodeElement& element, std::wstring_view name) {
    const std::wstring* text = childText(element, name);
    unsigned int value = 0;
    // The null test must come before c_str(). Text that does not parse gives none, which callers
    // can tell from a stored 0.
    if (text == nullptr || !xml::parseUInt(text->c_str(), &value))
        return std::nullopt;
    return value;
}

std::optional<bool> childBool(const xml::CXmlNodeElement& element, std::wstring_view name) {
    const std::wstring* text = childText(element, name);
    bool value = false;
    if (text == nullptr || !xml::parseBool(text->c_str(), &value))
        return std::nullopt;
    return value;
}

xml::CXmlNodeElement& findOrAddChild(xml::CXmlNodeElement& element, std::wstring_view name) {
    if (xml::CXmlNodeElement* child = element.firstElement(name))
        return *child;
    return element.appendChild(std::make_unique<xml::CXmlNodeElement>(std::wstring(name)));
}

void setChildText(xml::CXmlNodeElement& element, std::wstring_view name, std::wstring text) {
    xml::CXmlNodeElement& child = findOrAddChild(element, name);
    // Without this the new text would follow the old one, and elementText, which looks at the
    // first child, would still find the old.
    child.clearChildren();
    child.appendChild(std::make_unique<xml::CXmlNodeText>(std::move(text)));
}

void removeChildren(xml::CXmlNodeElement& element, std::wstring_view name) { element.removeElements(name); }
