#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "XmlNodeElement.h"
#include "XmlTokenizer.h"

namespace xml {

// Builds the document tree from the tokenizer's tokens, for CXmlElementBuilder.
class CXmlTreeSink {
public:
    using Element = std::unique_ptr<CXmlNodeElement>;

    Element open(CXmlTokenizer<const char*>& tokenizer, std::uint32_t depth);
    void text(Element& parent, const CXmlTokenizer<const char*>& tokenizer);
    void adopt(Element& parent, Element child);
    void close(Element&) {}
    bool named(const Element& element, std::string_view name) const;

private:
    // Reused scratch entries, so that each element's own list is allocated once, at its final
    // size, instead of growing step by step.
    std::vector<CXmlAttribute> attributes_;
};

}  // namespace xml
