/*
 * Runs the whole text through tokenizer and node builder into an arena, then has the references
 * replaced and keeps the root. Failures leave the constructor as exceptions.
 */
#include "CXmlParser.h"

#include <cstring>

#include "foundation/TypeIds.h"
#include "xml/XmlElementBuilder.h"
#include "xml/view/CXmlParserNodeBuilder.h"
#include "xml/view/DocumentArena.h"
#include "xml/view/XmlReference.h"

CXmlParser::CXmlParser(const char* text, IXmlResolver* resolver, const wchar_t* documentName)
    : storage_(std::make_shared<xml::view::CDocumentArena>()), root_(nullptr) {
    xml::CXmlTokenizer<const char*> tokenizer(text, text + std::strlen(text));
    xml::view::CXmlParserNodeBuilder builder(*storage_, tokenizer);
    xml::view::CXmlParserNodeBuilder::Element root;
    if (!xml::buildDocument(tokenizer, builder, root))
        throw InitError(std::wstring(L"malformed Xml document"));
    // Has to wait for the end of the text: only then is the builder's list of references complete
    // and each child array that it rebuilds in place.
    builder.followReferences(xml::view::CXmlReference(*storage_, resolver, documentName));
    root_ = root.node;
}

void* CXmlParser::cast(unsigned int typeId) {
    return typeId == TYPEID_IXmlReader ? static_cast<IXmlReader*>(this) : nullptr;
}

IXmlReaderNode* CXmlParser::getRoot() { return root_; }
