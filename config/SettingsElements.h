#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "xml/XmlNodeElement.h"

// The settings files' element operations. Names compare exactly, case-sensitively.

// The text of an element: its first child when that is a text node. None for an element
// without children or whose first child is an element.
const std::wstring* elementText(const xml::CXmlNodeElement& element);
// The text of the first child element `name`, or null.
const std::wstring* childText(const xml::CXmlNodeElement& element, std::wstring_view name);
// That text read as a decimal number (parseUInt) or a truth value (parseBool); none when the
// element is missing or the text does not read.
std::optional<unsigned int> childUInt(const xml::CXmlNodeElement& element, std::wstring_view name);
std::optional<bool> childBool(const xml::CXmlNodeElement& element, std::wstring_view name);

// The first child element `name`; a new empty one appended as the last child when there is none.
xml::CXmlNodeElement& findOrAddChild(xml::CXmlNodeElement& element, std::wstring_view name);
// findOrAddChild, whose children become one text node holding `text`.
void setChildText(xml::CXmlNodeElement& element, std::wstring_view name, std::wstring text);
// Deletes every child element `name`.
void removeChildren(xml::CXmlNodeElement& element, std::wstring_view name);
