#pragma once

#include <cstdint>
#include <string>

class IXmlResolver;

namespace xml::view {

class CDocumentArena;
class CXmlParserNode;

// The `refer` elements of one document: loads the document each names through the resolver
// and finds the node it points at.
class CXmlReference {
public:
    // Documents that refer to one another (or to themselves) stop at this many nested loads.
    static const int kMaxDepth = 32;
    // Building one document makes at most this many loads in all, as references may also multiply.
    // Far more than real configurations make, and few enough that a multiplying one fails at once.
    static const int kMaxLoads = 256;

    // Made outside any load, it belongs to an outermost document, whose loads count afresh.
    // `arena` is the referring document's storage, which keeps what it shares alive.
    CXmlReference(CDocumentArena& arena, IXmlResolver* resolver, const wchar_t* documentName);

    // The node that `refer`, standing at `row` and `column`, names; its records stay valid as
    // long as the arena. Throws CViewInitError, naming where `refer` stands, when it
    // cannot be followed.
    const CXmlParserNode& follow(const CXmlParserNode& refer, std::uint32_t row, std::uint32_t column) const;

private:
    // The document's name and the place of `refer` in it, as every reference error names them.
    std::wstring location(std::uint32_t row, std::uint32_t column) const;
    [[noreturn]] void cannotResolve(std::uint32_t row, std::uint32_t column, const std::wstring& why) const;

    CDocumentArena& arena_;
    IXmlResolver* resolver_;
    const wchar_t* documentName_;
};

}  // namespace xml::view
