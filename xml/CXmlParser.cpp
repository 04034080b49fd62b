/*
 * Builds the view of a document from its text: a temporary tree is parsed first, then turned into
 * nodes that the parser owns.
 */
#include "CXmlParser.h"

#include "foundation/TypeIds.h"
#include "xml/CXmlParserNodeBuilder.h"
#include "xml/XmlDocument.h"

CXmlParser::CXmlParser(const char* text, IXmlResolver* resolver, const wchar_t* documentName) {
    xml::CXmlDocument document(text);
    if (!document.root)
        throw InitError(std::wstring(L"malformed Xml document"));
    // The builder moves strings out of the tree, which is harmless as document ends with this
    // constructor.
    root_ = detail::CXmlParserNodeBuilder(this, resolver, documentName).build(*document.root);
}

void* CXmlParser::cast(unsigned int typeId) {
    return typeId == TYPEID_IXmlReader ? static_cast<IXmlReader*>(this) : nullptr;
}

IXmlReaderNode* CXmlParser::getRoot() {
    return root_.get();
}
