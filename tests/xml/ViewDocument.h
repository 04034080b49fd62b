#pragma once

#include <string>
#include <vector>

#include "xml/view/IXmlReader.h"

// A parsed document for tests that, like a game module, know only the view's interface header.
// The view is built without a resolver and destroyed through its slot 1.
class CViewDocument {
public:
    explicit CViewDocument(const char* text);
    ~CViewDocument();
    CViewDocument(const CViewDocument&) = delete;
    CViewDocument& operator=(const CViewDocument&) = delete;

    IXmlReaderNode* root() const { return reader_->getRoot(); }

private:
    IXmlReader* reader_;
};

// The element name of `node`, and the names of its children in order.
std::wstring nameOf(IXmlReaderNode* node);
std::vector<std::wstring> childNames(IXmlReaderNode* node);
