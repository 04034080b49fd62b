#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "ParseError.h"
#include "XmlTokenizer.h"

namespace xml {

// The document rules, the same for every structure built from the tokenizer's tokens: one root
// element, end tags matched against their start tags, comments dropped, nesting bounded.
// What is built is the sink's: it makes an element from an ElementStart token (reading the
// attributes itself), takes texts and finished children, and closes an element at its end tag.
//
// Sink::Element             what an open element is to the sink, moved from call to call
// open(tokenizer, depth)     an element for the tokenizer's ElementStart token
// text(parent, tokenizer)    a Text token inside `parent`
// adopt(parent, child)       `child`, closed, inside `parent`
// close(element)             the end of `element`, before it is adopted or returned
// named(element, name)       whether an end tag of `name` closes `element`
template <class Sink>
class CXmlElementBuilder {
public:
    // Deeper nesting is refused rather than risking the stack.
    static constexpr std::uint32_t kMaxDepth = 1000;

    using Element = typename Sink::Element;

    CXmlElementBuilder(CXmlTokenizer<const char*>& tokenizer, Sink& sink)
        : tokenizer_(tokenizer), sink_(sink) {}

    // Entered with the tokenizer on the root's ElementStart token; returns after its end tag.
    Element build() { return readElement(1); }

private:
    Element readElement(std::uint32_t depth) {
        const std::uint32_t row = tokenizer_.tokenRow();
        const std::uint32_t column = tokenizer_.tokenColumn();
        if (depth > kMaxDepth) {
            throw parse_error(L"elements nested deeper than " + std::to_wstring(kMaxDepth) + L" levels", row,
                              column);
        }
        Element element = sink_.open(tokenizer_, depth);
        for (;;) {
            if (!tokenizer_.next()) {
                throw parse_error(L"no ending tag found for element at " + positionText(row, column),
                                  tokenizer_.tokenRow(), tokenizer_.tokenColumn());
            }
            switch (tokenizer_.tokenKind()) {
            case TokenKind::Text:
                sink_.text(element, tokenizer_);
                break;
            case TokenKind::ElementStart:
                sink_.adopt(element, readElement(depth + 1));
                break;
            case TokenKind::Comment:
                break;
            case TokenKind::ElementEnd:
                if (!sink_.named(element, tokenizer_.tokenName())) {
                    throw parse_error(L"invalid ending tag found for element at " + positionText(row, column),
                                      tokenizer_.tokenRow(), tokenizer_.tokenColumn());
                }
                sink_.close(element);
                return element;
            }
        }
    }

    CXmlTokenizer<const char*>& tokenizer_;
    Sink& sink_;
};

// Reads a whole document through `sink` and gives its root to `root`. False for input holding
// only a declaration and white space, which is no error either. A token after the root is an
// error raised once the root has been given.
template <class Sink, class Root>
bool buildDocument(CXmlTokenizer<const char*>& tokenizer, Sink& sink, Root& root) {
    if (!tokenizer.next())
        return false;
    if (tokenizer.tokenKind() != TokenKind::ElementStart)
        throw parse_error(L"no root element found", tokenizer.tokenRow(), tokenizer.tokenColumn());
    root = CXmlElementBuilder<Sink>(tokenizer, sink).build();
    // Where the root's last token began: its end tag, or its start tag when it was empty.
    const std::uint32_t lastRow = tokenizer.tokenRow();
    const std::uint32_t lastColumn = tokenizer.tokenColumn();
    if (tokenizer.next())
        throw parse_error(L"more than one root element found", lastRow, lastColumn);
    return true;
}

}  // namespace xml
