/*
 * Runs a CXmlTokenizer over the input and writes what it hands out as text, which can be compared
 * as one string. transcriptOf loops over the tokens and, after an element's start, reads its
 * attributes before moving on to the next token. A parse_error ends the loop and becomes the last
 * line. The same template serves raw pointers and string iterators, so both give the same format.
 */
#include "TokenizerTranscript.h"

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "xml/ParseError.h"
#include "xml/XmlTokenizer.h"

namespace xml {

namespace {

void appendEscaped(std::string& out, std::uint32_t c) {
    if (c > 0xFFFFu)
        __builtin_trap();
    if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
        out += static_cast<char>(c);
        return;
    }
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\u{%X}", static_cast<unsigned>(c));
    out += escape;
}

void appendQuoted(std::string& out, std::wstring_view text) {
    out += '"';
    for (const wchar_t c : text)
        appendEscaped(out, static_cast<std::uint32_t>(c));
    out += '"';
}

// Names and messages are bytes.
void appendQuoted(std::string& out, std::string_view name) {
    out += '"';
    // Goes through unsigned char because a signed char holding 0xE9 would widen to 0xFFFFFFE9 and
    // run into the trap.
    for (const char c : name)
        appendEscaped(out, static_cast<unsigned char>(c));
    out += '"';
}

// Also ends the line, so it comes last for a token: row 3, column 5 gives " @3:5" and a line
// break.
void appendPosition(std::string& out, std::uint32_t row, std::uint32_t column) {
    out += " @" + std::to_string(row) + ':' + std::to_string(column) + '\n';
}

template <class Iterator>
void appendAttributes(std::string& out, CXmlTokenizer<Iterator>& tokenizer, AttributeReading attributes) {
    if (attributes == AttributeReading::None)
        return;
    bool onNewLine = false;
    while (tokenizer.nextAttribute(&onNewLine)) {
        out += onNewLine ? "  attribute after a line break " : "  attribute ";
        appendQuoted(out, tokenizer.attributeName());
        out += '=';
        appendQuoted(out, tokenizer.attributeValue().view());
        out += '\n';
        // Checked after an attribute is written, so exactly one appears if the tag has any.
        if (attributes == AttributeReading::FirstOnly)
            return;
    }
}

template <class Iterator>
std::string transcriptOf(Iterator begin, Iterator end, AttributeReading attributes) {
    // Declared outside the try block, so the lines written before an error are kept.
    std::string out;
    try {
        CXmlTokenizer<Iterator> tokenizer(begin, end);
        while (tokenizer.next()) {
            switch (tokenizer.tokenKind()) {
            case TokenKind::ElementStart:
                out += "start ";
                appendQuoted(out, tokenizer.tokenName());
                appendPosition(out, tokenizer.tokenRow(), tokenizer.tokenColumn());
                appendAttributes(out, tokenizer, attributes);
                break;
            case TokenKind::ElementEnd:
                out += "end ";
                appendQuoted(out, tokenizer.tokenName());
                appendPosition(out, tokenizer.tokenRow(), tokenizer.tokenColumn());
                break;
            case TokenKind::Text:
                out += "text ";
                appendQuoted(out, tokenizer.tokenText().view());
                appendPosition(out, tokenizer.tokenRow(), tokenizer.tokenColumn());
                break;
            case TokenKind::Comment:
                out += "comment ";
                appendQuoted(out, tokenizer.tokenText().view());
                appendPosition(out, tokenizer.tokenRow(), tokenizer.tokenColumn());
                break;
            }
        }
        // Reached only when the tokens end without an error, so a transcript closes with either
        // the encoding or the error, not both.
        out += tokenizer.isUtf8() ? "read as UTF-8\n" : "read as legacy\n";
    } catch (const parse_error& error) {
        out += "error ";
        appendQuoted(out, std::string_view(error.what()));
        appendPosition(out, error.row, error.column);
    }
    return out;
}

}  // namespace

std::string transcriptQuoted(std::string_view text) {
    std::string out;
    appendQuoted(out, text);
    return out;
}

std::string tokenizerTranscript(const std::string& bytes, TokenizerInput input, AttributeReading attributes) {
    if (input == TokenizerInput::Pointers) {
        // A block of exactly the input's size, so that a read past its end is a sanitizer report.
        const std::vector<char> exact(bytes.begin(), bytes.end());
        // The transcript holds copies of the characters, so the block may go when this function
        // returns.
        return transcriptOf(exact.data(), exact.data() + exact.size(), attributes);
    }
    return transcriptOf(bytes.cbegin(), bytes.cend(), attributes);
}

}  // namespace xml
