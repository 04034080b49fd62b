/*
 * Turns what the XML reader delivers into plain text, one line per token or attribute, so that two
 * ways of reading the same bytes can be compared as strings. One template drives the reader for
 * both pointers and string iterators, and the appending helpers write names, texts and positions
 * in one escaped form. A parse error becomes the last line instead of leaving the function.
 */
#include "ReaderTranscript.h"

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "xml/ParseError.h"
#include "xml/XmlReader.h"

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

// Names are bytes.
void appendQuoted(std::string& out, std::string_view name) {
    out += '"';
    // The unsigned step matters where char is signed: byte 0xC5 would otherwise widen to
    // 0xFFFFFFC5 and set off the trap.
    for (const char c : name)
        appendEscaped(out, static_cast<unsigned char>(c));
    out += '"';
}

void appendPosition(std::string& out, std::uint32_t row, std::uint32_t column) {
    out += " @" + std::to_string(row) + ':' + std::to_string(column) + '\n';
}

// Must run right after an element start, before the next call of next(). With None or FirstOnly
// the remaining attributes stay unread, and the reader has to get past them by itself.
template <class Iterator>
void appendAttributes(std::string& out, CXmlReader<Iterator>& reader, AttributeReading attributes) {
    if (attributes == AttributeReading::None)
        return;
    bool onNewLine = false;
    while (reader.nextAttribute(&onNewLine)) {
        out += onNewLine ? "  attribute after a line break " : "  attribute ";
        appendQuoted(out, reader.attributeName());
        out += '=';
        appendQuoted(out, reader.attributeValue().view());
        out += '\n';
        if (attributes == AttributeReading::FirstOnly)
            return;
    }
}

template <class Iterator>
std::string transcriptOf(Iterator begin, Iterator end, AttributeReading attributes) {
    // Declared outside the try block, so the tokens read before an error stay in the transcript
    // and are compared as well.
    std::string out;
    try {
        CXmlReader<Iterator> reader(begin, end);
        while (reader.next()) {
            switch (reader.tokenKind()) {
                case TokenKind::ElementStart:
                    out += "start ";
                    appendQuoted(out, reader.tokenName());
                    appendPosition(out, reader.tokenRow(), reader.tokenColumn());
                    appendAttributes(out, reader, attributes);
                    break;
                case TokenKind::ElementEnd:
                    out += "end ";
                    appendQuoted(out, reader.tokenName());
                    appendPosition(out, reader.tokenRow(), reader.tokenColumn());
                    break;
                case TokenKind::Text:
                    out += "text ";
                    appendQuoted(out, reader.tokenText().view());
                    appendPosition(out, reader.tokenRow(), reader.tokenColumn());
                    break;
                case TokenKind::Comment:
                    out += "comment ";
                    appendQuoted(out, reader.tokenText().view());
                    appendPosition(out, reader.tokenRow(), reader.tokenColumn());
                    break;
            }
        }
        // Asked only once the input has been read to its end; a transcript that ends in an error
        // has no such line.
        out += reader.isUtf8() ? "read as UTF-8\n" : "read as legacy\n";
    } catch (const parse_error& error) {
        out += "error ";
        appendQuoted(out, std::string_view(error.what()));
        appendPosition(out, error.row, error.column);
    }
    return out;
}

}  // namespace

std::string readerTranscript(const std::string& bytes, ReaderInput input, AttributeReading attributes) {
    if (input == ReaderInput::Pointers) {
        // A block of exactly the input's size, so that a read past its end is a sanitizer report.
        const std::vector<char> exact(bytes.begin(), bytes.end());
        // The vector must outlive this call, as the reader works on pointers into it; the returned
        // string holds its own copy.
        return transcriptOf(exact.data(), exact.data() + exact.size(), attributes);
    }
    return transcriptOf(bytes.cbegin(), bytes.cend(), attributes);
}

}  // namespace xml
