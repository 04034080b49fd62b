/*
 * Builds a tree of nodes from the reader's tokens by recursive descent. readElement() starts with
 * the reader on a start tag, takes its attributes first, then adds texts and child elements until
 * the matching end tag. When a parse_error is thrown, the unique_ptr at each level frees its
 * unfinished element. All levels share one scratch list of attributes, which works because an
 * element has copied its own before its first child is read.
 */
#include "XmlElementBuilder.h"

#include "ParseError.h"
#include "XmlNodeText.h"

namespace xml {

CXmlElementBuilder::CXmlElementBuilder(CXmlReader<const char*>& reader) : reader_(reader) {}

std::unique_ptr<CXmlNodeElement> CXmlElementBuilder::build() { return readElement(1); }

std::unique_ptr<CXmlNodeElement> CXmlElementBuilder::readElement(std::uint32_t depth) {
    // The root has depth 1, so with a limit of 1000 the 1001st level throws.
    if (depth > kMaxDepth) {
        throw parse_error(L"elements nested deeper than " + std::to_wstring(kMaxDepth) + L" levels",
                          reader_.tokenRow(), reader_.tokenColumn());
    }
    auto element = std::make_unique<CXmlNodeElement>(reader_.tokenText());
    // Kept now because next() moves the reader on, while the errors below still name the start
    // tag.
    element->row = reader_.tokenRow();
    element->column = reader_.tokenColumn();

    // Attributes are read into reused scratch entries, so that the element's own list is
    // allocated once, at its final size, instead of growing step by step.
    std::size_t count = 0;
    for (;; ++count) {
        if (count == attributes_.size())
            attributes_.emplace_back();
        CXmlAttribute& attribute = attributes_[count];
        if (!reader_.nextAttribute(attribute.name, attribute.value, &attribute.onNewLine))
            break;
    }
    // The entry at index count went to the call that found no further attribute, so the copy stops
    // before it.
    element->attributes.assign(attributes_.begin(), attributes_.begin() + static_cast<std::ptrdiff_t>(count));

    for (;;) {
        if (!reader_.next()) {
            throw parse_error(L"no ending tag found for element at " + positionText(element->row, element->column),
                              reader_.tokenRow(), reader_.tokenColumn());
        }
        switch (reader_.tokenKind()) {
            case TokenKind::Text: {
                auto text = std::make_unique<CXmlNodeText>(reader_.tokenText());
                text->row = reader_.tokenRow();
                text->column = reader_.tokenColumn();
                element->appendChild(std::move(text));
                break;
            }
            case TokenKind::ElementStart:
                // The child returns with the reader still on its end tag; the next() above then
                // moves past it.
                element->appendChild(readElement(depth + 1));
                break;
            case TokenKind::Comment:
                break;
            case TokenKind::ElementEnd:
                if (reader_.tokenText() == element->name)
                    return element;
                throw parse_error(
                    L"invalid ending tag found for element at " + positionText(element->row, element->column),
                    reader_.tokenRow(), reader_.tokenColumn());
        }
    }
}

}  // namespace xml
