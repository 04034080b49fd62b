#include "XmlTreeSink.h"

#include "XmlNodeText.h"

namespace xml {

CXmlTreeSink::Element CXmlTreeSink::open(CXmlReader<const char*>& reader, std::uint32_t) {
    auto element = std::make_unique<CXmlNodeElement>(reader.tokenText());
    element->row = reader.tokenRow();
    element->column = reader.tokenColumn();
    std::size_t count = 0;
    for (;; ++count) {
        if (count == attributes_.size())
            attributes_.emplace_back();
        CXmlAttribute& attribute = attributes_[count];
        if (!reader.nextAttribute(attribute.name, attribute.value, &attribute.onNewLine))
            break;
    }
    element->attributes.assign(attributes_.begin(), attributes_.begin() + static_cast<std::ptrdiff_t>(count));
    return element;
}

void CXmlTreeSink::text(Element& parent, const CXmlReader<const char*>& reader) {
    auto text = std::make_unique<CXmlNodeText>(reader.tokenText());
    text->row = reader.tokenRow();
    text->column = reader.tokenColumn();
    parent->appendChild(std::move(text));
}

void CXmlTreeSink::adopt(Element& parent, Element child) {
    parent->appendChild(std::move(child));
}

}  // namespace xml
