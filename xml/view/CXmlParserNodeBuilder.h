#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "xml/XmlTokenizer.h"
#include "xml/view/CXmlParserNode.h"
#include "xml/view/NameTable.h"
#include "xml/view/TextRoom.h"

namespace xml::view {

class CDocumentArena;
class CXmlReference;

// Builds the view nodes of one document straight from the tokenizer's tokens, for
// CXmlElementBuilder, into the document's storage: the tokenizer widens the texts straight into
// it, and names are looked up by their bytes. References are noted where they stand and
// followed once the whole text has been read, so that a syntax error anywhere comes first.
class CXmlParserNodeBuilder {
public:
    struct Element {
        CXmlParserNode* node = nullptr;
        CNameTable::Key nameKey = {};  // which the end tag's name must have
        std::uint32_t row = 0;
        std::uint32_t column = 0;
        // Where the element's children begin on the builder's stack of children.
        std::size_t firstChild = 0;
        bool anyChild = false;
        // Only a text that comes first is the element's text; later texts are not used.
        bool ownText = false;
        bool isRefer = false;
    };

    // Lends `tokenizer` room for its texts in `arena`.
    CXmlParserNodeBuilder(CDocumentArena& arena, xml::CXmlTokenizer<const char*>& tokenizer);

    Element open(xml::CXmlTokenizer<const char*>& tokenizer, std::uint32_t depth);
    void text(Element& parent, const xml::CXmlTokenizer<const char*>& tokenizer);
    void adopt(Element& parent, const Element& child);
    void close(Element& element);
    bool named(const Element& element, std::string_view name) const {
        const CNameTable::Key key = CNameTable::keyOf(name);
        return key == element.nameKey && (key.length <= 16 || element.node->name().spells(name));
    }

    // Follows the references noted while reading, in document order: each `refer` element
    // gives way to copies of the children of the node it names, and gives its text to an
    // element without one. Throws CViewInitError as `reference` does.
    void followReferences(const CXmlReference& reference);

private:
    struct NotedReference {
        CXmlParserNode* node;  // the element the copies go into
        std::uint32_t slot;    // where among its children
        const CXmlParserNode* refer;
        std::uint32_t row;
        std::uint32_t column;
        bool takeText;
        const CXmlParserNode* target;
    };

    void spliceReferences(const NotedReference* first, const NotedReference* last);

    CDocumentArena& arena_;
    CNameTable names_;
    CTextRoom texts_;
    const CViewText referName_;
    // `refer` elements open right now: one inside another is only part of the outer one.
    std::uint32_t openRefers_ = 0;
    // Scratch, reused from element to element, so that each array is made once at its size.
    std::vector<CXmlParserNode::Attribute> attributes_;
    std::vector<CXmlParserNode*> children_;  // null where a reference will go
    std::vector<NotedReference> references_;
};

}  // namespace xml::view
