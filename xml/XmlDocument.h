#pragma once

#include <iosfwd>
#include <memory>
#include <string>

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

    // Writes the document to the file `path`: UTF-8 with a byte order mark and a declaration,
    // or bare 7-bit text for a legacy document, with CR LF line ends. The file is replaced only
    // once the whole text is written; false when it cannot be (and for a document without a
    // root), the previous file then unchanged. A character the encoding cannot express raises
    // std::runtime_error (legacy) or utf8::invalid_utf16 (a lone surrogate in a name); texts and
    // attribute values write surrogate code units as numeric references.
    bool saveFile(const std::wstring& path) const;
    // The same text to an open byte stream, with plain line feeds.
    void writeTo(std::ostream& stream) const;

    std::unique_ptr<CXmlNodeElement> root;
    bool isUtf8 = false;
};

}  // namespace xml
