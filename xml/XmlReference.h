#pragma once

#include <string>

class CXmlParser;
class IXmlResolver;

namespace xml {
class CXmlNodeElement;
}

namespace detail {

class CXmlParserNode;

// The `refer` element of one document: loads the document it names through the resolver and
// merges what it points at into the node being built.
class CXmlReference {
public:
    // Documents that refer to one another (or to themselves) stop at this many nested loads.
    static const int kMaxDepth = 32;
    // Building one document makes at most this many loads in all, as references may also multiply.
    // Far more than real configurations make, and few enough that a multiplying one fails at once.
    static const int kMaxLoads = 256;

    // Made outside any load, it belongs to an outermost document, whose loads count afresh.
    CXmlReference(CXmlParser* owner, IXmlResolver* resolver, const wchar_t* documentName);

    // Appends copies of the children of the referred node to `node`, and gives `node` that
    // node's text when `takeText` (the element had no text of its own). Throws
    // CXmlParser::InitError, naming where `refer` stands, when it cannot be followed.
    void merge(CXmlParserNode& node, const xml::CXmlNodeElement& refer, bool takeText) const;

private:
    // The document's name and the place of `refer` in it, as every reference error names them.
    std::wstring location(const xml::CXmlNodeElement& refer) const;
    [[noreturn]] void cannotResolve(const xml::CXmlNodeElement& refer, const std::wstring& why) const;

    CXmlParser* owner_;
    IXmlResolver* resolver_;
    const wchar_t* documentName_;
};

}  // namespace detail
