#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "XmlNodeElement.h"
#include "XmlReader.h"

namespace xml {

// Turns the reader's tokens from an ElementStart on into an element with its whole subtree:
// comments dropped, end tags matched against their start tags, nesting bounded.
class CXmlElementBuilder {
public:
    // Deeper nesting is refused rather than risking the stack.
    static constexpr std::uint32_t kMaxDepth = 1000;

    explicit CXmlElementBuilder(CXmlReader<const char*>& reader);

    // Entered with the reader on the root's ElementStart token; returns after its end tag.
    std::unique_ptr<CXmlNodeElement> build();

private:
    std::unique_ptr<CXmlNodeElement> readElement(std::uint32_t depth);

    CXmlReader<const char*>& reader_;
    std::vector<CXmlAttribute> attributes_;
};

}  // namespace xml
