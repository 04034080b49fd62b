/*
 * Turns the tokenizer's current token into heap-allocated tree nodes. An element gets its name,
 * position and complete attribute list when it opens; texts and finished child elements are then
 * moved into their parent, which owns them from there on. The one thing kept between calls is the
 * scratch attribute list, whose entries are overwritten for the next element.
 */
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

CXmlTreeSink::Element CXmlTreeSink::open(CXmlTokenizer<const char*>& tokenizer, std::uint32_t) {
    std::wstring name;
    assignWidened(name, tokenizer.tokenName());
    auto element = std::make_unique<CXmlNodeElement>(std::move(name));
    element->row = tokenizer.tokenRow();
    element->column = tokenizer.tokenColumn();
    std::size_t count = 0;
    for (;; ++count) {
        // The entry must exist before nextAttribute() can write into it, so one more is made than
        // there are attributes. For two attributes a third entry is there, but count stops at 2
        // and leaves it out of the copy.
        if (count == attributes_.size())
            attributes_.emplace_back();
        CXmlAttribute& attribute = attributes_[count];
        if (!tokenizer.nextAttribute(&attribute.onNewLine))
            break;
        assignWidened(attribute.name, tokenizer.attributeName());
        attribute.value.assign(tokenizer.attributeValue().view());
    }
    element->attributes.assign(attributes_.begin(), attributes_.begin() + static_cast<std::ptrdiff_t>(count));
    return element;
}

void CXmlTreeSink::text(Element& parent, const CXmlTokenizer<const char*>& tokenizer) {
    auto text = std::make_unique<CXmlNodeText>(std::wstring(tokenizer.tokenText().view()));
    text->row = tokenizer.tokenRow();
    text->column = tokenizer.tokenColumn();
    parent->appendChild(std::move(text));
}

bool CXmlTreeSink::named(const Element& element, std::string_view name) const {
    // The four-iterator form compares lengths too, so a mere prefix does not match.
    return std::equal(element->name.begin(), element->name.end(), name.begin(), name.end());
}

void CXmlTreeSink::adopt(Element& parent, Element child) { parent->appendChild(std::move(child)); }

}  // namespace xml
