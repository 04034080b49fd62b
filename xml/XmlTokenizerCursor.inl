// Where the tokenizer stands and how it moves: bytes, characters in either encoding with one of
// them pushed back, line breaks and positions, and the errors that carry a position. Part of the
// one unit that XmlTokenizer.cpp compiles; the classes of characters here serve every part.
#pragma once

#include <string>
#include <string_view>

#include "ClassicChars.h"
#include "ParseError.h"
#include "XmlTokenizer.h"

namespace xml {

namespace {

const wchar_t* const kUnexpectedEnd = L"unexpected end-of-file";
const wchar_t* const kInvalidCharacter = L"invalid character";
const wchar_t* const kUnexpectedCharacter = L"unexpected character";
const wchar_t* const kInvalidReference = L"invalid character reference";
const wchar_t* const kExpectedGreater = L"expected '>' but found '";

// The legacy encoding widens a byte as a signed 8-bit value: 0x80-0xFF become U+FF80-U+FFFF.
wchar_t widenLegacy(unsigned char byte) { return static_cast<wchar_t>(byte < 0x80 ? byte : 0xFF00u | byte); }

bool isAsciiLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// Printable ASCII reads the same in both encodings and needs no decoding.
constexpr bool isPlainByte(int b) { return b > ' ' && b < 0x7F; }

constexpr bool isSpaceOrTab(int b) { return b == ' ' || b == '\t'; }

constexpr bool isNameChar(wchar_t c) { return isAsciiAlnum(c) || c == L'_' || c == L':'; }

}  // namespace

// ---- Encodings: the decoding of one character that is not a line break ----

template <class Iterator>
struct CXmlTokenizer<Iterator>::EncodingUTF8 {
    static wchar_t decode(CXmlTokenizer& tokenizer) {
        const unsigned char first = static_cast<unsigned char>(*tokenizer.cursor_++);
        if (first < 0x80) {
            if (first == 0)
                tokenizer.fail(kInvalidCharacter);
            return first;
        }
        // Continuation bytes and the four-byte forms (beyond U+FFFF) cannot start a character.
        if (first < 0xC0 || first >= 0xF0)
            tokenizer.fail(kInvalidCharacter);
        unsigned value;
        int shift;
        if (first < 0xE0) {
            value = (first & 0x1Fu) << 6;
            shift = 0;
        } else {
            value = (first & 0x0Fu) << 12;
            shift = 6;
        }
        for (; shift >= 0; shift -= 6) {
            if (tokenizer.cursor_ == tokenizer.end_)
                tokenizer.fail(kInvalidCharacter);
            const unsigned char following = static_cast<unsigned char>(*tokenizer.cursor_++);
            if ((following & 0xC0u) != 0x80u)
                tokenizer.fail(kInvalidCharacter);
            value |= (following & 0x3Fu) << shift;
        }
        if (value == 0)  // C0 80, the over-long zero
            tokenizer.fail(kInvalidCharacter);
        return static_cast<wchar_t>(value);
    }
};

template <class Iterator>
struct CXmlTokenizer<Iterator>::EncodingLegacy {
    static wchar_t decode(CXmlTokenizer& tokenizer) {
        const unsigned char byte = static_cast<unsigned char>(*tokenizer.cursor_++);
        if (byte == 0 || byte == 0x7F)
            tokenizer.fail(kInvalidCharacter);
        return widenLegacy(byte);
    }
};

// ---- Bytes, before the encoding is known and where a byte reads the same in both ----

template <class Iterator>
void CXmlTokenizer<Iterator>::takeByte() {
    ++cursor_;
    ++column_;
}

// Bytes without line breaks that read the same in both encodings: one column each.
template <class Iterator>
void CXmlTokenizer<Iterator>::takePlainBytesTo(Iterator p) {
    column_ += static_cast<std::uint32_t>(p - cursor_);
    cursor_ = p;
}

template <class Iterator>
void CXmlTokenizer<Iterator>::requireByte() {
    if (cursor_ == end_)
        fail(kUnexpectedEnd);
}

template <class Iterator>
void CXmlTokenizer<Iterator>::newLine() {
    ++row_;
    column_ = 0;
}

// At a CR or LF byte: CR, CR LF and LF are one line break.
template <class Iterator>
void CXmlTokenizer<Iterator>::takeLineBreak() {
    if (*cursor_++ == '\r' && cursor_ != end_ && *cursor_ == '\n')
        ++cursor_;
    newLine();
}

// ---- Characters ----

template <class Iterator>
template <class Encoding>
inline wchar_t CXmlTokenizer<Iterator>::getChar() {
    if (pending_ != 0) {
        const wchar_t c = pending_;
        pending_ = 0;
        if (c == L'\n')
            newLine();
        else
            ++column_;
        return c;
    }
    if (cursor_ == end_)
        fail(kUnexpectedEnd);
    const char b = *cursor_;
    if (b == '\r' || b == '\n') {
        takeLineBreak();
        return L'\n';
    }
    const wchar_t c = Encoding::decode(*this);
    ++column_;
    return c;
}

template <class Iterator>
template <class Encoding>
wchar_t CXmlTokenizer<Iterator>::peekChar() {
    if (const wchar_t c = peekPlainByte())
        return c;
    const Position before = here();
    const wchar_t c = getChar<Encoding>();
    pushBack(c, before);
    return c;
}

template <class Iterator>
template <class Encoding>
void CXmlTokenizer<Iterator>::expectChar(wchar_t expected, const wchar_t* message) {
    const Position before = here();
    const wchar_t c = getChar<Encoding>();
    if (c != expected)
        failFound(message, std::wstring_view(&c, 1), before);
}

template <class Iterator>
void CXmlTokenizer<Iterator>::pushBack(wchar_t c, Position before) {
    pending_ = c;
    row_ = before.row;
    column_ = before.column;
}

// Whether a '<' comes next. Any other character is left where it is, which reads the same as
// taking it and pushing it back.
template <class Iterator>
bool CXmlTokenizer<Iterator>::atMarkup() const {
    return pending_ != 0 ? pending_ == L'<' : *cursor_ == '<';
}

template <class Iterator>
void CXmlTokenizer<Iterator>::requireInput() {
    if (atEnd())
        fail(kUnexpectedEnd);
}

template <class Iterator>
void CXmlTokenizer<Iterator>::markToken() {
    tokenRow_ = row_;
    tokenColumn_ = column_;
}

template <class Iterator>
void CXmlTokenizer<Iterator>::setState(const CState* state) {
    state_ = state;
}

// ---- Errors ----

template <class Iterator>
void CXmlTokenizer<Iterator>::fail(const wchar_t* text) const {
    failAt(text, here());
}

template <class Iterator>
void CXmlTokenizer<Iterator>::failAt(const wchar_t* text, Position at) {
    throw parse_error(text, at.row, at.column);
}

template <class Iterator>
void CXmlTokenizer<Iterator>::failFound(const wchar_t* text, std::wstring_view found, Position at) {
    std::wstring message(text);
    // A lone surrogate (which UTF-8 input may decode to) could not be put into the UTF-8
    // message; the replacement character stands in for it.
    for (const wchar_t c : found)
        message += (c >= 0xD800 && c <= 0xDFFF) ? static_cast<wchar_t>(0xFFFD) : c;
    message += L'\'';
    throw parse_error(message, at.row, at.column);
}

}  // namespace xml
