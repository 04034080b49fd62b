/*
 * Builds the concrete parser, hands it out through the reader interface, and copies node names
 * into plain strings for comparison.
 */
#include "ViewDocument.h"

#include "foundation/CSafeString.h"
#include "xml/view/CXmlParser.h"

CViewDocument::CViewDocument(const char* text) : reader_(new CXmlParser(text, nullptr, L"view.xml")) {}

CViewDocument::~CViewDocument() { reader_->deletingDestructor(1u); }

std::wstring nameOf(IXmlReaderNode* node) {
    std::wstring name;
    // The adapter refers to name, so what getName stores through it ends up in the returned
    // string.
    CSafeStringW out(name);
    node->getName(&out);
    return name;
}

std::vector<std::wstring> childNames(IXmlReaderNode* node) {
    std::vector<std::wstring> names;
    for (int i = 0; i < node->getChildCount(); ++i)
        names.push_back(nameOf(node->getChild(i)));
    return names;
}
