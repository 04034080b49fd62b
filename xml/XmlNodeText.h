#pragma once

#include <string>

#include "XmlNode.h"

namespace xml {

// Character data of an element, folded as the tokenizer delivers it.
class CXmlNodeText final : public CXmlNode {
public:
    explicit CXmlNodeText(std::wstring text);

    bool isElement() const override;
    std::unique_ptr<CXmlNode> clone() const override;
    void writeXml(std::ostream& stream, const CXmlDocument& document, unsigned indent) const override;
    const CXmlNodeElement* asElement() const override;
    CXmlNodeElement* asElement() override;
    const CXmlNodeText* asText() const override;
    CXmlNodeText* asText() override;

    std::wstring text;
};

}  // namespace xml
