#include "XmlDocument.h"

#include <cstring>

#include "XmlElementBuilder.h"
#include "XmlReader.h"
#include "XmlTreeSink.h"

namespace xml {

CXmlDocument::CXmlDocument(const char* text) { parse(text, text + std::strlen(text)); }

void CXmlDocument::parse(const char* begin, const char* end) {
    CXmlReader<const char*> reader(begin, end);
    CXmlTreeSink sink;
    if (buildDocument(reader, sink, root))
        isUtf8 = reader.isUtf8();
}

}  // namespace xml
