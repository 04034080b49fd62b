#pragma once

#include <memory>

#include "XmlNodeElement.h"

namespace xml {

// An XML document: one root element, and the encoding it was read in (and will be written in).
class CXmlDocument {
public:
    CXmlDocument() = default;
    // Reads the NUL-terminated `text`: the document ends at its first NUL byte. Throws
    // xml::parse_error; nothing of the document remains then.
    explicit CXmlDocument(const char* text);
    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;
    CXmlDocument(CXmlDocument&&) = default;
    CXmlDocument& operator=(CXmlDocument&&) = default;

    // Reads [begin, end) and replaces the root. Input holding only a declaration and white
    // space changes nothing. On failure the previous root stays, except when a token follows a
    // complete root: that root has already replaced the old one.
    void parse(const char* begin, const char* end);

    std::unique_ptr<CXmlNodeElement> root;
    bool isUtf8 = false;
};

}  // namespace xml
