// Markup a character at a time, in either encoding: the general path, which reads anything the
// tokenizer accepts and refuses the rest with its error. Each step first offers its usual case to
// a shortcut (XmlTokenizerShortcuts.inl). Part of the one unit that XmlTokenizer.cpp compiles.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "XmlTokenizer.h"
#include "XmlTokenizerCursor.inl"
#include "XmlTokenizerStates.inl"

namespace xml {

namespace {

// Value of `c` as a digit of `base` (10 or 16), or -1.
int digitValue(wchar_t c, unsigned base) {
    if (isAsciiDigit(c))
        return c - L'0';
    if (base == 16 && c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (base == 16 && c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

}  // namespace

// A name is ASCII: the usual one is a run of name bytes seen where it stands. One whose
// characters need decoding (a first letter pushed back, an over-long form) is collected in
// `scratch`, a character at a time.
template <class Iterator>
template <class Encoding>
std::string_view CXmlTokenizer<Iterator>::readName(std::string& scratch) {
    if (const std::optional<std::string_view> name = takeNameBytes(scratch))
        return *name;
    if (scratch.empty()) {
        const Position before = here();
        const wchar_t first = getChar<Encoding>();
        if (!isAsciiLetter(first))
            failAt(kUnexpectedCharacter, before);
        scratch.assign(1, static_cast<char>(first));
    }
    while (!atEnd()) {
        const Position before = here();
        const wchar_t c = getChar<Encoding>();
        if (!isNameChar(c)) {
            pushBack(c, before);
            break;
        }
        scratch += static_cast<char>(c);
    }
    return scratch;
}

// The name of a start tag makes an ElementStart token; the tag's attributes follow.
template <class Iterator>
template <class Encoding>
void CXmlTokenizer<Iterator>::readElementStart() {
    tokenName_ = readName<Encoding>(tokenNameScratch_);
    requireInput();
    tokenKind_ = TokenKind::ElementStart;
    setState(&CStateElement<Encoding>::instance);
}

// After "</": the name, markup space and '>'.
template <class Iterator>
template <class Encoding>
void CXmlTokenizer<Iterator>::readEndTag() {
    tokenName_ = readName<Encoding>(tokenNameScratch_);
    requireInput();
    if (!takeUsualEndTagClose()) {
        skipMarkupSpace<Encoding>();
        expectChar<Encoding>(L'>', kExpectedGreater);
    }
    tokenKind_ = TokenKind::ElementEnd;
}

// Skips spaces, tabs and line breaks; true when a line break was among them.
template <class Iterator>
template <class Encoding>
bool CXmlTokenizer<Iterator>::skipMarkupSpace() {
    bool lineBreak = false;
    if (takeMarkupSpaceBytes(lineBreak))
        return lineBreak;
    for (;;) {
        const Position before = here();
        const wchar_t c = getChar<Encoding>();
        if (c == L'\n') {
            lineBreak = true;
        } else if (c != L' ' && c != L'\t') {
            pushBack(c, before);
            return lineBreak;
        }
        if (atEnd())
            return lineBreak;
    }
}

// Character data and attribute values. A line break drops itself and the white space around
// it, so the text on both sides joins directly; references are decoded.
template <class Iterator>
template <class Encoding>
void CXmlTokenizer<Iterator>::readText(CTextBuffer& target, wchar_t terminator, bool consumeTerminator,
                                       bool atLineStart) {
    target.clear();
    for (;;) {
        if (takeTextRun(target, terminator, atLineStart)) {
            // The usual end of a value, taken here rather than read and pushed back.
            if (cursor_ != end_ && *cursor_ == terminator) {
                if (consumeTerminator)
                    takeByte();
                return;
            }
        } else {
            const Position before = here();
            const wchar_t c = getChar<Encoding>();
            if (c == terminator) {
                if (!consumeTerminator)
                    pushBack(c, before);
                return;
            }
            if (c == L'\n') {
                target.trimEnd();
                atLineStart = true;
            } else if (isClassicSpace(c)) {
                if (!atLineStart)
                    target.push_back(c);
            } else {
                atLineStart = false;
                target.push_back(c == L'&' ? readReference<Encoding>(before) : c);
            }
        }
        if (cursor_ == end_) {
            // Character data may end with the input when it is only white space.
            if (!consumeTerminator) {
                target.trimEnd();
                target.trimStart();
                if (target.empty())
                    return;
            }
            fail(kUnexpectedEnd);
        }
    }
}

template <class Iterator>
template <class Encoding>
wchar_t CXmlTokenizer<Iterator>::readReference(Position ampersand) {
    switch (getChar<Encoding>()) {
    case L'a': {
        const wchar_t c = getChar<Encoding>();
        if (c == L'm') {
            expectReferenceRest<Encoding>(L"p;", ampersand);
            return L'&';
        }
        if (c == L'p') {
            expectReferenceRest<Encoding>(L"os;", ampersand);
            return L'\'';
        }
        break;
    }
    case L'g':
        expectReferenceRest<Encoding>(L"t;", ampersand);
        return L'>';
    case L'l':
        expectReferenceRest<Encoding>(L"t;", ampersand);
        return L'<';
    case L'q':
        expectReferenceRest<Encoding>(L"uot;", ampersand);
        return L'"';
    case L'#':
        return readNumericReference<Encoding>(ampersand);
    default:
        break;
    }
    failAt(kInvalidReference, ampersand);
}

// After "&#": decimal digits, or 'x' and hexadecimal digits, then ';'; the value is 1-0xFFFF.
template <class Iterator>
template <class Encoding>
wchar_t CXmlTokenizer<Iterator>::readNumericReference(Position ampersand) {
    unsigned base = 10;
    wchar_t c = getChar<Encoding>();
    if (c == L'x') {
        base = 16;
        c = getChar<Encoding>();
    }
    unsigned value = 0;
    bool anyDigit = false;
    for (; c != L';'; c = getChar<Encoding>()) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            failAt(kInvalidReference, ampersand);
        value = value * base + static_cast<unsigned>(digit);
        if (value > 0xFFFF)
            failAt(kInvalidReference, ampersand);
        anyDigit = true;
    }
    if (!anyDigit || value == 0)
        failAt(kInvalidReference, ampersand);
    return static_cast<wchar_t>(value);
}

template <class Iterator>
template <class Encoding>
void CXmlTokenizer<Iterator>::expectReferenceRest(const wchar_t* rest, Position ampersand) {
    for (; *rest; ++rest) {
        if (getChar<Encoding>() != *rest)
            failAt(kInvalidReference, ampersand);
    }
}

template <class Iterator>
template <class Encoding>
void CXmlTokenizer<Iterator>::readAttribute() {
    if (atShortcutLetter() && takePlainAttribute())
        return;
    attributeName_ = readName<Encoding>(attributeNameScratch_);
    requireInput();
    wchar_t quote = takeTightEqualsAndQuote();
    if (quote == 0) {
        skipMarkupSpace<Encoding>();
        expectChar<Encoding>(L'=', L"expected '=' but found '");
        requireInput();
        skipMarkupSpace<Encoding>();
        quote = getChar<Encoding>();
        if (quote != L'"' && quote != L'\'')
            failFound(L"expected '\"' or ''' but found '", std::wstring_view(&quote, 1), here());
        requireInput();
    }
    readText<Encoding>(text_, quote, true, false);
}

// After "<!": "--", then the body up to the first "-->" met by a scan that takes dashes in
// threes, so "--->" does not end a comment.
template <class Iterator>
template <class Encoding>
void CXmlTokenizer<Iterator>::readComment() {
    expectChar<Encoding>(L'-', L"expected '-' but found '");
    expectChar<Encoding>(L'-', L"expected '-' but found '");
    text_.clear();
    for (;;) {
        takeCommentBytes();
        const wchar_t c = getChar<Encoding>();
        if (c != L'-') {
            text_.push_back(c);
            continue;
        }
        const wchar_t second = getChar<Encoding>();
        if (second != L'-') {
            text_.push_back(L'-');
            text_.push_back(second);
            continue;
        }
        const wchar_t third = getChar<Encoding>();
        if (third == L'>')
            break;
        text_.push_back(L'-');
        text_.push_back(L'-');
        text_.push_back(third);
    }
    tokenKind_ = TokenKind::Comment;
}

}  // namespace xml
