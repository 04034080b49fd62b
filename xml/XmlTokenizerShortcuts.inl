// The shortcuts: the usual markup taken straight from the bytes, past the general path that reads
// a character at a time (XmlTokenizerMarkup.inl). Each must read exactly as the general path
// would, and each may read only while canShortcut() holds. Built with XML_TOKENIZER_SHORTCUTS
// set to 0 the tokenizer never takes one, so that a fuzz target can hold the two paths against
// each other. A shortcut for one step of a hot loop is forced inline into that step, so that the
// step compiles as if the shortcut were written in place. Part of the one unit that
// XmlTokenizer.cpp compiles.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "PlainTextBlock.h"
#include "XmlTokenizer.h"
#include "XmlTokenizerCursor.inl"

#ifndef XML_TOKENIZER_SHORTCUTS
#define XML_TOKENIZER_SHORTCUTS 1
#endif

namespace xml {

namespace {

constexpr bool kShortcuts = XML_TOKENIZER_SHORTCUTS != 0;

// A byte that is not a name character and reads as itself in both encodings: a name surely
// ends before it, which can be left unread (the same as reading it and pushing it back).
constexpr bool endsNameUnread(unsigned char b) { return b != 0 && b < 0x7F; }

// What a byte may be without decoding, one bit per use, so that the runs of plain text and
// names are scanned with one table lookup per byte.
enum : unsigned char {
    kInContent = 1,      // character data up to '<'
    kInQuoted = 2,       // an attribute value between double quotes
    kInApostrophed = 4,  // an attribute value between apostrophes
    kNameByte = 8,
    kInComment = 16,  // a comment's body up to a dash
};

struct ByteClassTable {
    unsigned char bits[256] = {};
    constexpr ByteClassTable() {
        for (int b = 0; b < 0x80; ++b) {
            if ((isPlainByte(b) && b != '&') || isSpaceOrTab(b)) {
                if (b != '<')
                    bits[b] |= kInContent;
                if (b != '"')
                    bits[b] |= kInQuoted;
                if (b != '\'')
                    bits[b] |= kInApostrophed;
            }
            if (isNameChar(static_cast<wchar_t>(b)))
                bits[b] |= kNameByte;
            if ((isPlainByte(b) || isSpaceOrTab(b)) && b != '-')
                bits[b] |= kInComment;
        }
    }
};
constexpr ByteClassTable kByteClassTable;
constexpr const unsigned char* kByteClass = kByteClassTable.bits;

unsigned char textByteMask(wchar_t terminator) {
    return terminator == L'<' ? kInContent : terminator == L'"' ? kInQuoted : kInApostrophed;
}

// The references to the predefined entities, which a run of plain text takes in its stride.
struct PredefinedEntity {
    const char* reference;
    std::ptrdiff_t length;
    wchar_t character;
};
constexpr PredefinedEntity kPredefinedEntities[] = {
    {"&amp;", 5, L'&'}, {"&lt;", 4, L'<'}, {"&gt;", 4, L'>'}, {"&quot;", 6, L'"'}, {"&apos;", 6, L'\''},
};

// The predefined entity whose reference stands at `p`, before `end`; null for anything else.
template <class Iterator>
const PredefinedEntity* predefinedEntityAt(Iterator p, Iterator end) {
    for (const PredefinedEntity& entity : kPredefinedEntities) {
        if (end - p >= entity.length && std::equal(p, p + entity.length, entity.reference))
            return &entity;
    }
    return nullptr;
}

}  // namespace

// Whether the bytes at the cursor may be taken straight: a character pushed back comes before
// them and can only be read the general way.
template <class Iterator>
[[gnu::always_inline]] inline bool CXmlTokenizer<Iterator>::canShortcut() const {
    return kShortcuts && pending_ == 0;
}

// Whether a shortcut may start here at an ASCII letter, as names do.
template <class Iterator>
[[gnu::always_inline]] inline bool CXmlTokenizer<Iterator>::atShortcutLetter() const {
    return canShortcut() && cursor_ != end_ && isAsciiLetter(static_cast<unsigned char>(*cursor_));
}

// ---- Prolog ----

// After "<?": the usual declaration, which names utf-8, in one step.
template <class Iterator>
bool CXmlTokenizer<Iterator>::takeUsualDeclaration() {
    const std::string_view usual = "xml version=\"1.0\" encoding=\"utf-8\"?>";
    if (!canShortcut() || end_ - cursor_ < static_cast<std::ptrdiff_t>(usual.size()) ||
        !std::equal(usual.begin(), usual.end(), cursor_))
        return false;
    takePlainBytesTo(cursor_ + static_cast<std::ptrdiff_t>(usual.size()));
    return true;
}

// ---- Tags ----

// In content at a '<': the usual tags, "<" and a letter or "</", read as a token.
template <class Iterator>
template <class Encoding>
[[gnu::always_inline]] inline bool CXmlTokenizer<Iterator>::takeUsualTag() {
    if (!canShortcut() || end_ - cursor_ < 2)
        return false;
    const unsigned char second = static_cast<unsigned char>(cursor_[1]);
    if (isAsciiLetter(second)) {
        takeByte();
        readElementStart<Encoding>();
        return true;
    }
    if (second == '/') {
        takePlainBytesTo(cursor_ + 2);
        readEndTag<Encoding>();
        return true;
    }
    return false;
}

// Whether the usual end of a start tag, '>' or '/', stands right here, with no markup space
// before it to skip.
template <class Iterator>
[[gnu::always_inline]] inline bool CXmlTokenizer<Iterator>::atUsualTagEnd() const {
    return canShortcut() && cursor_ != end_ && (*cursor_ == '>' || *cursor_ == '/');
}

// The usual ends of a start tag, ">" and "/>": returns '>' or '/' for the one taken, 0 for none.
template <class Iterator>
[[gnu::always_inline]] inline wchar_t CXmlTokenizer<Iterator>::takeUsualTagEnd() {
    if (!canShortcut() || cursor_ == end_)
        return 0;
    if (*cursor_ == '>') {
        takeByte();
        return L'>';
    }
    if (*cursor_ == '/' && end_ - cursor_ >= 2 && cursor_[1] == '>') {
        takePlainBytesTo(cursor_ + 2);
        return L'/';
    }
    return 0;
}

// The usual end of an end tag, '>' right after the name.
template <class Iterator>
[[gnu::always_inline]] inline bool CXmlTokenizer<Iterator>::takeUsualEndTagClose() {
    if (!canShortcut() || cursor_ == end_ || *cursor_ != '>')
        return false;
    takeByte();
    return true;
}

// A name's run of name bytes, at a letter, seen where it stands: the whole name when it surely
// ends after the run. Otherwise none, with the bytes taken (if any) in `scratch` for the general
// path to go on from.
template <class Iterator>
[[gnu::always_inline]] inline std::optional<std::string_view> CXmlTokenizer<Iterator>::takeNameBytes(
    std::string& scratch) {
    if (!atShortcutLetter()) {
        scratch.clear();
        return std::nullopt;
    }
    const Iterator first = cursor_;
    Iterator p = cursor_ + 1;
    while (p != end_ && (kByteClass[static_cast<unsigned char>(*p)] & kNameByte) != 0)
        ++p;
    takePlainBytesTo(p);
    const std::string_view run(&*first, static_cast<std::size_t>(p - first));
    if (p == end_ || endsNameUnread(static_cast<unsigned char>(*p)))
        return run;
    scratch.assign(run);
    return std::nullopt;
}

// Printable ASCII next, looked at where it stands; 0 for anything else.
template <class Iterator>
[[gnu::always_inline]] inline wchar_t CXmlTokenizer<Iterator>::peekPlainByte() const {
    return canShortcut() && cursor_ != end_ && isPlainByte(*cursor_) ? static_cast<wchar_t>(*cursor_) : 0;
}

// ---- Attributes ----

// In a start tag, the usual attribute after a single space, and the usual end of the tag after
// the last one (the space before it is left to the end of the tag), taken without asking the
// state, which reads them the same way.
template <class Iterator>
[[gnu::always_inline]] inline typename CXmlTokenizer<Iterator>::PlainAttribute
CXmlTokenizer<Iterator>::nextPlainAttribute(bool* onNewLine) {
    if (!canShortcut() || !state_->inStartTag || end_ - cursor_ < 2)
        return PlainAttribute::None;
    const char ahead = cursor_[0] == ' ' ? cursor_[1] : cursor_[0];
    if (ahead == '>' || ahead == '/') {
        if (onNewLine)
            *onNewLine = false;
        return PlainAttribute::TagEnd;
    }
    if (cursor_[0] == ' ' && isAsciiLetter(static_cast<unsigned char>(cursor_[1]))) {
        takeByte();
        if (takePlainAttribute()) {
            requireInput();
            if (onNewLine)
                *onNewLine = false;
            return PlainAttribute::Read;
        }
    }
    return PlainAttribute::None;
}

// The usual attribute, name="value" with nothing in the value to decode, fold or end a line, in
// one go. False, with nothing taken, for anything else. Only where atShortcutLetter() holds,
// which its callers have seen already: it runs for every attribute.
template <class Iterator>
bool CXmlTokenizer<Iterator>::takePlainAttribute() {
    Iterator p = cursor_ + 1;
    while (p != end_ && (kByteClass[static_cast<unsigned char>(*p)] & kNameByte) != 0)
        ++p;
    if (end_ - p < 2 || p[0] != '=' || (p[1] != '"' && p[1] != '\''))
        return false;
    const Iterator nameEnd = p;
    const unsigned char quote = static_cast<unsigned char>(p[1]);
    text_.clear();
    p = widenTextRun(p + 2, text_, quote, textByteMask(quote));
    if (p == end_ || static_cast<unsigned char>(*p) != quote)
        return false;
    attributeName_ = std::string_view(&*cursor_, static_cast<std::size_t>(nameEnd - cursor_));
    takePlainBytesTo(p + 1);
    return true;
}

// The usual `="` or `='` right after an attribute name, with more input after it, taken in one
// step: returns the quote, or 0 (nothing taken) for anything else.
template <class Iterator>
wchar_t CXmlTokenizer<Iterator>::takeTightEqualsAndQuote() {
    if (!canShortcut() || end_ - cursor_ < 3 || cursor_[0] != '=' ||
        (cursor_[1] != '"' && cursor_[1] != '\''))
        return 0;
    const wchar_t quote = static_cast<wchar_t>(cursor_[1]);
    takePlainBytesTo(cursor_ + 2);
    return quote;
}

// ---- Markup space ----

// Character data of spaces, tabs and line breaks only, up to a tag or the end of the input,
// makes no token: it is taken here straight from the bytes (readText would drop it a character
// at a time), or else nothing is taken. Only with nothing pending.
template <class Iterator>
bool CXmlTokenizer<Iterator>::skipSpaceBeforeMarkup() {
    if (!canShortcut())
        return false;
    // The usual indentation: a line feed, then tabs or spaces up to the next tag.
    if (*cursor_ == '\n') {
        Iterator p = cursor_ + 1;
        while (p != end_ && isSpaceOrTab(*p))
            ++p;
        if (p != end_ && *p == '<') {
            column_ = static_cast<std::uint32_t>(p - cursor_ - 1);
            ++row_;
            cursor_ = p;
            return true;
        }
    }
    std::uint32_t row = row_;
    std::uint32_t column = column_;
    Iterator p = cursor_;
    for (; p != end_; ++p) {
        const char b = *p;
        if (isSpaceOrTab(b)) {
            ++column;
        } else if (b == '\n' || b == '\r') {
            if (b == '\r' && end_ - p >= 2 && p[1] == '\n')
                ++p;
            ++row;
            column = 0;
        } else {
            break;
        }
    }
    if (p != end_ && *p != '<')
        return false;
    cursor_ = p;
    row_ = row;
    column_ = column;
    return true;
}

// Markup space while its bytes are plain; printable ASCII after the space is left unread rather
// than read and pushed back. True when the space surely ends there (at printable ASCII or the
// end of the input), with `lineBreak` set when a line break was among it; false when the
// general path must go on, at a byte that needs decoding or without a shortcut.
template <class Iterator>
[[gnu::always_inline]] inline bool CXmlTokenizer<Iterator>::takeMarkupSpaceBytes(bool& lineBreak) {
    if (!canShortcut())
        return false;
    if (cursor_ == end_)
        fail(kUnexpectedEnd);
    while (cursor_ != end_) {
        const char b = *cursor_;
        if (isSpaceOrTab(b)) {
            takeByte();
        } else if (b == '\n' || b == '\r') {
            takeLineBreak();
            lineBreak = true;
        } else {
            return isPlainByte(b);
        }
    }
    return true;
}

// ---- Text, values and comments ----

// Printable ASCII, spaces, tabs and line breaks read the same in both encodings, so a run of
// them is folded straight from the bytes, a line at a time, with the references to predefined
// entities among them. It stops at anything else: another reference, the terminator, or a byte
// that needs decoding. False when it took nothing (also when a character is pending, and always
// without the shortcuts).
template <class Iterator>
bool CXmlTokenizer<Iterator>::takeTextRun(CTextBuffer& target, wchar_t terminator, bool& atLineStart) {
    if (!canShortcut())
        return false;
    const unsigned char allowed = textByteMask(terminator);
    const Iterator start = cursor_;
    for (;;) {
        Iterator p = cursor_;
        if (atLineStart) {
            while (p != end_ && isSpaceOrTab(*p))
                ++p;
        }
        const Iterator kept = p;
        p = widenTextRun(p, target, static_cast<unsigned char>(terminator), allowed);
        if (p != kept)
            atLineStart = false;
        takePlainBytesTo(p);
        if (p != end_ && *p == '&') {
            const PredefinedEntity* entity = predefinedEntityAt(p, end_);
            if (entity == nullptr)
                return cursor_ != start;  // decoded, or refused, a character at a time
            target.push_back(entity->character);
            takePlainBytesTo(p + entity->length);
            atLineStart = false;
            continue;
        }
        if (p == end_ || (*p != '\n' && *p != '\r'))
            return cursor_ != start;
        takeLineBreak();
        target.trimEnd();
        atLineStart = true;
    }
}

// Widens the bytes from `p` into `target` as long as `allowed` lets them into the run; returns
// where the run ends. Whole blocks go at once: each is widened in full (the buffer has the room)
// and then only its bytes before the first stop are kept. Inline in its callers, as it runs for
// every text and attribute value.
template <class Iterator>
[[gnu::always_inline]] inline Iterator CXmlTokenizer<Iterator>::widenTextRun(Iterator p, CTextBuffer& target,
                                                                             unsigned char terminator,
                                                                             unsigned char allowed) const {
    constexpr std::ptrdiff_t kBlock = static_cast<std::ptrdiff_t>(PlainTextBlock::kBytes);
    for (;;) {
        while (end_ - p >= kBlock) {
            const auto stops = PlainTextBlock::stops(&*p, terminator);
            wchar_t* out = target.reserve(PlainTextBlock::kBytes);
            PlainTextBlock::widen(&*p, out);
            if (stops != 0) {
                const std::size_t taken = PlainTextBlock::firstStop(stops);
                target.advance(taken);
                p += static_cast<std::ptrdiff_t>(taken);
                break;
            }
            target.advance(PlainTextBlock::kBytes);
            p += kBlock;
        }
        // The last bytes of the input, and a tab, one at a time.
        if (p == end_ || (kByteClass[static_cast<unsigned char>(*p)] & allowed) == 0)
            return p;
        target.push_back(static_cast<unsigned char>(*p));
        ++p;
    }
}

// A comment's plain characters up to the next dash.
template <class Iterator>
[[gnu::always_inline]] inline void CXmlTokenizer<Iterator>::takeCommentBytes() {
    if (canShortcut())
        takePlainBytesTo(widenTextRun(cursor_, text_, '-', kInComment));
}

}  // namespace xml
