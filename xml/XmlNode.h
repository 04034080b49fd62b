#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>

namespace xml {

class CXmlDocument;
class CXmlNodeElement;
class CXmlNodeText;

// A node of a document tree: an element or a text. Nodes are owned by their parent's children
// (or by the document, for the root).
class CXmlNode {
public:
    virtual ~CXmlNode() = default;
    CXmlNode(const CXmlNode&) = delete;
    CXmlNode& operator=(const CXmlNode&) = delete;

    virtual bool isElement() const = 0;
    // A detached deep copy: position 0, no parent, in its children as well.
    virtual std::unique_ptr<CXmlNode> clone() const = 0;
    // Writes the node as XML at nesting level `indent` (tabs) in the document's encoding.
    virtual void writeXml(std::ostream& stream, const CXmlDocument& document, unsigned indent) const = 0;
    virtual const CXmlNodeElement* asElement() const = 0;
    virtual CXmlNodeElement* asElement() = 0;
    virtual const CXmlNodeText* asText() const = 0;
    virtual CXmlNodeText* asText() = 0;

    // 0-based place where the node began in its source: the `<` of an element, the first
    // character after the preceding markup for a text.
    std::uint32_t row = 0;
    std::uint32_t column = 0;
    // The element whose children hold this node; null for a root and a detached node.
    CXmlNodeElement* parent = nullptr;

protected:
    CXmlNode() = default;
};

}  // namespace xml
