#include "XmlTreeSink.h"

#include <algorithm>

#include "XmlNodeText.h"

namespace xml {

namespace {

// Names come as ASCII bytes.
void assignWidened(std::wstring& target, std::string_view name) {
    target.resize(name.size());
    std::copy(name.begin(), name.end(), target.begin());
}

}  // namespace

CXmlTreeSink::Element CXmlTreeSink::open(CXmlReader<const char*>& reader, std::uint32_t) {
    std::wstring name;
    assignWidened(name, reader.tokenName());
    auto element = std::make_unique<CXmlNodeElement>(std::move(name));
    element->row = reader.tokenRow();
    element->column = reader.tokenColumn();
    std::size_t count = 0;
    for (;; ++count) {
        if (count == attributes_.size())
            attributes_.emplace_back();
        CXmlAttribute& attribute = attributes_[count];
        if (!reader.nextAttribute(&attribute.onNewLine))
            break;
        assignWidened(attribute.name, reader.attributeName());
        attribute.value.assign(reader.attributeValue().view());
    }
    element->attributes.assign(attributes_.begin(), attributes_.begin() + static_cast<std::ptrdiff_t>(count));
    return element;
}

void CXmlTreeSink::text(Element& parent, const CXmlReader<const char*>& reader) {
    auto text = std::make_unique<CXmlNodeText>(std::wstring(reader.tokenText().view()));
    text->row = reader.tokenRow();
    text->column = reader.tokenColumn();
    parent->appendChild(std::move(text));
}

bool CXmlTreeSink::named(const Element& element, std::string_view name) const {
    return std::equal(element->name.begin(), element->name.end(), name.begin(), name.end());
}

void CXmlTreeSink::adopt(Element& parent, Element child) {
    parent->appendChild(std::move(child));
}

}  // namespace xml
