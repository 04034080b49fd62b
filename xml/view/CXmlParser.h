#pragma once

#include <memory>

#include "foundation/Implements.h"
#include "xml/view/CXmlParserNode.h"
#include "xml/view/IXmlReader.h"
#include "xml/view/ViewInitError.h"

class IXmlResolver;

// A parsed document as game modules see it: a read-only tree of typed nodes in which every
// reference to another document has been replaced by what it refers to. Complete when the
// constructor returns; nothing in it changes afterwards, and it depends on neither the text nor
// the resolver it was built from. Its nodes and texts live in one storage of its own, which
// goes with the parser (or with the last document that shares texts from it).
class CXmlParser final : public Implements<CXmlParser, IXmlReader> {
public:
    // A document without root element, or a reference that cannot be followed.
    using InitError = CViewInitError;

    // `text`: the whole document, zero-terminated, in any encoding the tokenizer detects.
    // `resolver`: loads referenced documents during construction only; may be null, and then
    // any reference is an error. `documentName`: names the document in reference errors; may
    // be null. Throws xml::parse_error for syntax errors and InitError; nothing of a partly
    // built tree remains then.
    CXmlParser(const char* text, IXmlResolver* resolver, const wchar_t* documentName);
    CXmlParser(const CXmlParser&) = delete;
    CXmlParser& operator=(const CXmlParser&) = delete;

    void* cast(unsigned int typeId) override;
    // Valid, with everything reached from it, until the parser is destroyed.
    IXmlReaderNode* getRoot() override;

    const std::shared_ptr<xml::view::CDocumentArena>& storage() const { return storage_; }

private:
    std::shared_ptr<xml::view::CDocumentArena> storage_;
    xml::view::CXmlParserNode* root_;
};
