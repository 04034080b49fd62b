/*
 * Implements the leaf node for character data: the type queries answer as a text, and a clone
 * takes only the string, leaving position and parent at their defaults.
 */
#include "XmlNodeText.h"

namespace xml {

CXmlNodeText::CXmlNodeText(std::wstring text) : text(std::move(text)) {}

bool CXmlNodeText::isElement() const { return false; }

std::unique_ptr<CXmlNode> CXmlNodeText::clone() const { return std::make_unique<CXmlNodeText>(text); }

const CXmlNodeElement* CXmlNodeText::asElement() const { return nullptr; }

CXmlNodeElement* CXmlNodeText::asElement() { return nullptr; }

const CXmlNodeText* CXmlNodeText::asText() const { return this; }

CXmlNodeText* CXmlNodeText::asText() { return this; }

}  // namespace xml
