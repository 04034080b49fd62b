#pragma once

#include <memory>

#include "xml/CXmlParserNode.h"
#include "xml/XmlReference.h"

class CXmlParser;
class IXmlResolver;

namespace xml {
class CXmlNodeElement;
}

namespace detail {

// Turns the elements of a document tree into view nodes for one document, depth first in
// document order, following the references among child elements on the way.
class CXmlParserNodeBuilder {
public:
    CXmlParserNodeBuilder(CXmlParser* owner, IXmlResolver* resolver, const wchar_t* documentName);

    // The node for `element` and everything below it. The attribute strings of the elements
    // move into the nodes, so pass a tree that is thrown away afterwards. When this throws,
    // every node it made so far is gone.
    std::unique_ptr<CXmlParserNode> build(xml::CXmlNodeElement& element) const;

private:
    CXmlParser* owner_;
    CXmlReference reference_;
};

}  // namespace detail
