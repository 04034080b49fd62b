/*
 * Parses a text by running the tokenizer's tokens through a tree sink into the root.
 */
#include "XmlDocument.h"

#include <cstring>

#include "XmlElementBuilder.h"
#include "XmlTokenizer.h"
#include "XmlTreeSink.h"

namespace xml {

CXmlDocument::CXmlDocument(const char* text) { parse(text, text + std::strlen(text)); }

void CXmlDocument::parse(const char* begin, const char* end) {
    CXmlTokenizer<const char*> tokenizer(begin, end);
    CXmlTreeSink sink;
    // The encoding flag changes only after a complete parse; an exception or empty input skips it.
    if (buildDocument(tokenizer, sink, root))
        isUtf8 = tokenizer.isUtf8();
}

}  // namespace xml
