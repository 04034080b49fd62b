#include "XmlDocument.h"

#include <cstring>

#include "ParseError.h"
#include "XmlElementBuilder.h"
#include "XmlReader.h"

namespace xml {

CXmlDocument::CXmlDocument(const char* text) { parse(text, text + std::strlen(text)); }

void CXmlDocument::parse(const char* begin, const char* end) {
    CXmlReader<const char*> reader(begin, end);
    if (!reader.next())
        return;  // a declaration and white space: no root, and no error either
    if (reader.tokenKind() != TokenKind::ElementStart)
        throw parse_error(L"no root element found", reader.tokenRow(), reader.tokenColumn());
    root = CXmlElementBuilder(reader).build();
    // Where the root's last token began: its end tag, or its start tag when it was empty.
    const std::uint32_t lastRow = reader.tokenRow();
    const std::uint32_t lastColumn = reader.tokenColumn();
    if (reader.next())
        throw parse_error(L"more than one root element found", lastRow, lastColumn);
    isUtf8 = reader.isUtf8();
}

}  // namespace xml
