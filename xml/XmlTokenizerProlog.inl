// The prolog: an optional byte order mark, then "<" and either the declaration or the root's
// name. Read byte by byte, as the encoding is known only at its end; it picks the state the
// tokenizer goes on in. Part of the one unit that XmlTokenizer.cpp compiles.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "XmlTokenizer.h"
#include "XmlTokenizerCursor.inl"
#include "XmlTokenizerStates.inl"

namespace xml {

namespace {

bool isKeywordByte(unsigned char b) { return isAsciiLetter(b) || b == '_' || b == ':'; }

bool isVersionByte(unsigned char b) { return isNameChar(b) || b == '.'; }

bool isEncodingByte(unsigned char b) { return isAsciiAlnum(b) || b == '-'; }

}  // namespace

template <class Iterator>
void CXmlTokenizer<Iterator>::readProlog() {
    requireByte();
    bool byteOrderMark = false;
    if (static_cast<unsigned char>(*cursor_) == 0xEF) {
        ++cursor_;
        for (const unsigned char expected : {0xBB, 0xBF}) {
            if (cursor_ == end_ || static_cast<unsigned char>(*cursor_) != expected)
                fail(L"invalid encoding prefix");
            ++cursor_;
        }
        byteOrderMark = true;
        requireByte();
    }
    if (*cursor_ != '<')
        fail(kInvalidCharacter);
    takeByte();
    requireByte();
    if (*cursor_ == '?') {
        takeByte();
        const bool declaredUtf8 = readDeclaration();
        isUtf8_ = byteOrderMark || declaredUtf8;
        state_ = isUtf8_ ? static_cast<const CState*>(&CStateContent<EncodingUTF8>::instance)
                         : &CStateContent<EncodingLegacy>::instance;
    } else {
        isUtf8_ = byteOrderMark;
        state_ = isUtf8_ ? static_cast<const CState*>(&CStateToElement<EncodingUTF8>::instance)
                         : &CStateToElement<EncodingLegacy>::instance;
    }
}

// After "<?": returns whether the declaration named utf-8.
template <class Iterator>
bool CXmlTokenizer<Iterator>::readDeclaration() {
    if (takeUsualDeclaration())
        return true;
    expectKeyword("xml", L"expected 'xml' but found '");
    skipDeclarationSpace();
    expectKeyword("version", L"expected 'version' but found '");
    skipDeclarationSpace();
    expectByte('=', L"expected '=' but found '");
    skipDeclarationSpace();
    expectByte('"', L"expected '\"' but found '");
    for (;;) {
        requireByte();
        const unsigned char b = static_cast<unsigned char>(*cursor_);
        if (b == '"')
            break;
        if (!isVersionByte(b))
            fail(kUnexpectedCharacter);
        takeByte();
    }
    takeByte();
    skipDeclarationSpace();
    requireByte();
    bool utf8 = false;
    if (*cursor_ != '?') {
        expectKeyword("encoding", L"expected 'encoding' but found '");
        skipDeclarationSpace();
        expectByte('=', L"expected '=' but found '");
        skipDeclarationSpace();
        expectByte('"', L"expected '\"' but found '");
        const Position valueStart = here();
        const Iterator value = cursor_;
        for (;;) {
            requireByte();
            if (!isEncodingByte(static_cast<unsigned char>(*cursor_)))
                break;
            takeByte();
        }
        const Iterator valueEnd = cursor_;
        if (*cursor_ != '"')
            fail(kUnexpectedCharacter);
        takeByte();
        const std::string_view utf8Name = "utf-8";
        if (!std::equal(value, valueEnd, utf8Name.begin(), utf8Name.end()))
            failFound(L"unknown encoding type '", std::wstring(value, valueEnd), valueStart);
        utf8 = true;
        skipDeclarationSpace();
        requireByte();
        if (*cursor_ != '?') {
            const wchar_t found = widenLegacy(static_cast<unsigned char>(*cursor_));
            failFound(L"expected '?' but found '", std::wstring_view(&found, 1), here());
        }
    }
    takeByte();
    expectByte('>', kExpectedGreater);
    return utf8;
}

template <class Iterator>
void CXmlTokenizer<Iterator>::skipDeclarationSpace() {
    while (cursor_ != end_) {
        const char b = *cursor_;
        if (b == ' ' || b == '\t') {
            takeByte();
        } else if (b == '\r' || b == '\n') {
            takeLineBreak();
        } else {
            return;
        }
    }
}

// Takes a keyword of the declaration; returns where it began.
template <class Iterator>
Iterator CXmlTokenizer<Iterator>::takeKeyword() {
    const Iterator first = cursor_;
    while (cursor_ != end_ && isKeywordByte(static_cast<unsigned char>(*cursor_)))
        takeByte();
    if (cursor_ == first)
        fail(kUnexpectedCharacter);
    return first;
}

template <class Iterator>
void CXmlTokenizer<Iterator>::expectKeyword(std::string_view keyword, const wchar_t* message) {
    requireByte();
    const Iterator found = takeKeyword();
    if (!std::equal(found, cursor_, keyword.begin(), keyword.end()))
        failFound(message, std::wstring(found, cursor_), here());
}

template <class Iterator>
void CXmlTokenizer<Iterator>::expectByte(char expected, const wchar_t* message) {
    requireByte();
    if (*cursor_ != expected) {
        const wchar_t found = widenLegacy(static_cast<unsigned char>(*cursor_));
        failFound(message, std::wstring_view(&found, 1), here());
    }
    takeByte();
}
}  // namespace xml
