#include "XmlTokenizer.h"

#include <algorithm>
#include <cstring>

#include "ClassicChars.h"
#include "ParseError.h"
#include "PlainTextBlock.h"

// The tokenizer takes the usual tokens straight from the bytes, past the general path that reads
// a character at a time; each shortcut must read exactly as the general path would. Built with
// XML_TOKENIZER_SHORTCUTS set to 0 it never takes one, so that a fuzz target can hold the two
// against each other.
#ifndef XML_TOKENIZER_SHORTCUTS
#define XML_TOKENIZER_SHORTCUTS 1
#endif

namespace xml {

namespace {

constexpr bool kShortcuts = XML_TOKENIZER_SHORTCUTS != 0;

const wchar_t* const kUnexpectedEnd = L"unexpected end-of-file";
const wchar_t* const kInvalidCharacter = L"invalid character";
const wchar_t* const kUnexpectedCharacter = L"unexpected character";
const wchar_t* const kInvalidReference = L"invalid character reference";
const wchar_t* const kExpectedGreater = L"expected '>' but found '";

// The legacy encoding widens a byte as a signed 8-bit value: 0x80-0xFF become U+FF80-U+FFFF.
wchar_t widenLegacy(unsigned char byte) {
    return static_cast<wchar_t>(byte < 0x80 ? byte : 0xFF00u | byte);
}

bool isAsciiLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// Printable ASCII reads the same in both encodings and needs no decoding.
constexpr bool isPlainByte(int b) { return b > ' ' && b < 0x7F; }

constexpr bool isSpaceOrTab(int b) { return b == ' ' || b == '\t'; }

constexpr bool isNameChar(wchar_t c) { return isAsciiAlnum(c) || c == L'_' || c == L':'; }

// A byte that is not a name character and reads as itself in both encodings: a name surely
// ends before it, which can be left unread (the same as reading it and pushing it back).
constexpr bool endsNameUnread(unsigned char b) { return b != 0 && b < 0x7F; }

// What a byte may be without decoding, one bit per use, so that the runs of plain text and
// names are scanned with one table lookup per byte.
enum : unsigned char {
    kInContent = 1,        // character data up to '<'
    kInQuoted = 2,         // an attribute value between double quotes
    kInApostrophed = 4,    // an attribute value between apostrophes
    kNameByte = 8,
    kInComment = 16,       // a comment's body up to a dash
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

bool isKeywordByte(unsigned char b) { return isAsciiLetter(b) || b == '_' || b == ':'; }

bool isVersionByte(unsigned char b) { return isNameChar(b) || b == '.'; }

bool isEncodingByte(unsigned char b) { return isAsciiAlnum(b) || b == '-'; }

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

// ---- States: shared, stateless objects, one per iterator type and encoding ----

template <class Iterator>
class CXmlTokenizer<Iterator>::CState {
public:
    // Whether the tokenizer is inside a start tag, where attributes come.
    const bool inStartTag;

    constexpr explicit CState(bool startTag = false) : inStartTag(startTag) {}
    virtual ~CState() = default;
    virtual bool next(CXmlTokenizer& tokenizer) const = 0;
    virtual bool nextAttribute(CXmlTokenizer&, bool*) const { return false; }
};

template <class Iterator>
class CXmlTokenizer<Iterator>::CStateEnd final : public CState {
public:
    constexpr CStateEnd() = default;
    bool next(CXmlTokenizer&) const override { return false; }

    static CStateEnd instance;
};

template <class Iterator>
template <class Encoding>
class CXmlTokenizer<Iterator>::CStateContent final : public CState {
public:
    constexpr CStateContent() = default;

    bool next(CXmlTokenizer& tokenizer) const override {
        for (;;) {
            if (tokenizer.atEnd()) {
                tokenizer.setState(&CStateEnd::instance);
                return false;
            }
            tokenizer.markToken();
            if (!tokenizer.atMarkup()) {
                if (tokenizer.skipSpaceBeforeMarkup())
                    continue;  // white space between tags is no token
                tokenizer.readText<Encoding>(tokenizer.text_, L'<', false, true);
                tokenizer.text_.trimEnd();
                if (tokenizer.text_.empty())
                    continue;
                tokenizer.tokenKind_ = TokenKind::Text;
                return true;
            }
            // The usual tags, "<" and a letter or "</", straight from the bytes.
            if (kShortcuts && tokenizer.pending_ == 0 && tokenizer.end_ - tokenizer.cursor_ >= 2) {
                const unsigned char second = static_cast<unsigned char>(tokenizer.cursor_[1]);
                if (isAsciiLetter(second)) {
                    tokenizer.takeByte();
                    tokenizer.readElementStart<Encoding>();
                    return true;
                }
                if (second == '/') {
                    tokenizer.takePlainBytesTo(tokenizer.cursor_ + 2);
                    tokenizer.readEndTag<Encoding>();
                    return true;
                }
            }
            tokenizer.getChar<Encoding>();
            const Position afterOpen = tokenizer.here();
            const wchar_t c = tokenizer.getChar<Encoding>();
            if (c == L'/') {
                tokenizer.readEndTag<Encoding>();
                return true;
            }
            if (c == L'!') {
                tokenizer.readComment<Encoding>();
                return true;
            }
            tokenizer.pushBack(c, afterOpen);
            tokenizer.readElementStart<Encoding>();
            return true;
        }
    }

    static CStateContent instance;
};

template <class Iterator>
template <class Encoding>
class CXmlTokenizer<Iterator>::CStateElement final : public CState {
public:
    constexpr CStateElement() : CState(true) {}

    // Finishes the start tag; attributes not read yet are read and dropped.
    bool next(CXmlTokenizer& tokenizer) const override {
        // Markup space leaves a printable byte where it is, so the usual end of the tag, right
        // after the last attribute or the name, has none to skip.
        if (!kShortcuts || tokenizer.pending_ != 0 || tokenizer.cursor_ == tokenizer.end_ ||
            (*tokenizer.cursor_ != '>' && *tokenizer.cursor_ != '/'))
            tokenizer.skipMarkupSpace<Encoding>();
        for (;;) {
            // The usual ends, ">" and "/>", straight from the bytes.
            if (kShortcuts && tokenizer.pending_ == 0 && tokenizer.cursor_ != tokenizer.end_) {
                if (*tokenizer.cursor_ == '>') {
                    tokenizer.takeByte();
                    tokenizer.setState(&CStateContent<Encoding>::instance);
                    return CStateContent<Encoding>::instance.next(tokenizer);
                }
                if (*tokenizer.cursor_ == '/' && tokenizer.end_ - tokenizer.cursor_ >= 2 &&
                    tokenizer.cursor_[1] == '>') {
                    tokenizer.takePlainBytesTo(tokenizer.cursor_ + 2);
                    tokenizer.setState(&CStateContent<Encoding>::instance);
                    tokenizer.tokenKind_ = TokenKind::ElementEnd;
                    return true;
                }
            }
            const Position before = tokenizer.here();
            const wchar_t c = tokenizer.getChar<Encoding>();
            if (c == L'>') {
                tokenizer.setState(&CStateContent<Encoding>::instance);
                return CStateContent<Encoding>::instance.next(tokenizer);
            }
            if (c == L'/') {
                // An empty-element tag ends with its own name still in tokenText.
                tokenizer.expectChar<Encoding>(L'>', kExpectedGreater);
                tokenizer.setState(&CStateContent<Encoding>::instance);
                tokenizer.tokenKind_ = TokenKind::ElementEnd;
                return true;
            }
            tokenizer.pushBack(c, before);
            tokenizer.readAttribute<Encoding>();
            tokenizer.requireInput();
            tokenizer.skipMarkupSpace<Encoding>();
        }
    }

    bool nextAttribute(CXmlTokenizer& tokenizer, bool* onNewLine) const override {
        // The usual single space before an attribute comes here only without the shortcuts:
        // the tokenizer takes it.
        const bool lineBreak = tokenizer.skipMarkupSpace<Encoding>();
        if (onNewLine)
            *onNewLine = lineBreak;
        const wchar_t c = tokenizer.peekChar<Encoding>();
        if (c == L'>' || c == L'/')
            return false;
        tokenizer.readAttribute<Encoding>();
        tokenizer.requireInput();
        return true;
    }

    static CStateElement instance;
};

template <class Iterator>
template <class Encoding>
class CXmlTokenizer<Iterator>::CStateToElement final : public CState {
public:
    constexpr CStateToElement() = default;

    // The root's `<` was consumed by the prolog; its token position stays at the start.
    bool next(CXmlTokenizer& tokenizer) const override {
        tokenizer.readElementStart<Encoding>();
        return true;
    }

    static CStateToElement instance;
};

template <class Iterator>
typename CXmlTokenizer<Iterator>::CStateEnd CXmlTokenizer<Iterator>::CStateEnd::instance;
template <class Iterator>
template <class Encoding>
typename CXmlTokenizer<Iterator>::template CStateContent<Encoding>
    CXmlTokenizer<Iterator>::CStateContent<Encoding>::instance;
template <class Iterator>
template <class Encoding>
typename CXmlTokenizer<Iterator>::template CStateElement<Encoding>
    CXmlTokenizer<Iterator>::CStateElement<Encoding>::instance;
template <class Iterator>
template <class Encoding>
typename CXmlTokenizer<Iterator>::template CStateToElement<Encoding>
    CXmlTokenizer<Iterator>::CStateToElement<Encoding>::instance;

// ---- Construction, prolog and declaration ----

template <class Iterator>
CXmlTokenizer<Iterator>::CXmlTokenizer(Iterator begin, Iterator end) : cursor_(begin), end_(end) {
    readProlog();
}

template <class Iterator>
CXmlTokenizer<Iterator>::~CXmlTokenizer() = default;

template <class Iterator>
bool CXmlTokenizer<Iterator>::next() {
    return state_->next(*this);
}

template <class Iterator>
bool CXmlTokenizer<Iterator>::nextAttribute(bool* onNewLine) {
    // The usual attribute after a single space, and the usual end of the tag after the last one
    // (the space before it is left to the end of the tag), taken without asking the state; the
    // state reads them the same way.
    if (kShortcuts && state_->inStartTag && pending_ == 0 && end_ - cursor_ >= 2) {
        const char ahead = cursor_[0] == ' ' ? cursor_[1] : cursor_[0];
        if (ahead == '>' || ahead == '/') {
            if (onNewLine)
                *onNewLine = false;
            return false;
        }
        if (cursor_[0] == ' ' && isAsciiLetter(static_cast<unsigned char>(cursor_[1]))) {
            takeByte();
            if (takePlainAttribute()) {
                requireInput();
                if (onNewLine)
                    *onNewLine = false;
                return true;
            }
        }
    }
    return state_->nextAttribute(*this, onNewLine);
}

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
    // The usual declaration, taken in one step.
    const std::string_view usual = "xml version=\"1.0\" encoding=\"utf-8\"?>";
    if (kShortcuts && end_ - cursor_ >= static_cast<std::ptrdiff_t>(usual.size()) &&
        std::equal(usual.begin(), usual.end(), cursor_)) {
        takePlainBytesTo(cursor_ + static_cast<std::ptrdiff_t>(usual.size()));
        return true;
    }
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
    // Printable ASCII can be looked at where it stands.
    if (kShortcuts && pending_ == 0 && cursor_ != end_ && isPlainByte(*cursor_))
        return static_cast<wchar_t>(*cursor_);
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

// ---- Names, markup space, text, references, attributes, comments ----

// A name is ASCII: the usual one is a run of name bytes seen where it stands. One whose
// characters need decoding (a first letter pushed back, an over-long form) is collected in
// `scratch`, a character at a time.
template <class Iterator>
template <class Encoding>
std::string_view CXmlTokenizer<Iterator>::readName(std::string& scratch) {
    if (kShortcuts && pending_ == 0 && cursor_ != end_ &&
        isAsciiLetter(static_cast<unsigned char>(*cursor_))) {
        const Iterator first = cursor_;
        Iterator p = cursor_ + 1;
        while (p != end_ && (kByteClass[static_cast<unsigned char>(*p)] & kNameByte) != 0)
            ++p;
        takePlainBytesTo(p);
        const std::string_view run(&*first, static_cast<std::size_t>(p - first));
        if (p == end_ || endsNameUnread(static_cast<unsigned char>(*p)))
            return run;
        scratch.assign(run);
    } else {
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
    if (kShortcuts && pending_ == 0 && *cursor_ == '>') {
        takeByte();  // the usual end, right after the name
    } else {
        skipMarkupSpace<Encoding>();
        expectChar<Encoding>(L'>', kExpectedGreater);
    }
    tokenKind_ = TokenKind::ElementEnd;
}

// Character data of spaces, tabs and line breaks only, up to a tag or the end of the input,
// makes no token: it is taken here straight from the bytes (readText would drop it a character
// at a time), or else nothing is taken. Only with nothing pending.
template <class Iterator>
bool CXmlTokenizer<Iterator>::skipSpaceBeforeMarkup() {
    if (!kShortcuts || pending_ != 0)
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

// Skips spaces, tabs and line breaks; true when a line break was among them.
template <class Iterator>
template <class Encoding>
bool CXmlTokenizer<Iterator>::skipMarkupSpace() {
    bool lineBreak = false;
    if (kShortcuts && pending_ == 0) {
        // Straight from the bytes while they are plain; printable ASCII after the space is
        // left unread rather than read and pushed back.
        if (cursor_ == end_)
            fail(kUnexpectedEnd);
        while (cursor_ != end_) {
            const char b = *cursor_;
            if (isSpaceOrTab(b)) {
                takeByte();
            } else if (b == '\n' || b == '\r') {
                takeLineBreak();
                lineBreak = true;
            } else if (isPlainByte(b)) {
                return lineBreak;
            } else {
                break;
            }
        }
        if (cursor_ == end_)
            return lineBreak;
    }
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

// Printable ASCII, spaces, tabs and line breaks read the same in both encodings, so a run of
// them is folded straight from the bytes, a line at a time, with the references to predefined
// entities among them. It stops at anything else: another reference, the terminator, or a byte
// that needs decoding. False when it took nothing (also when a character is pending, and always
// without the shortcuts).
template <class Iterator>
bool CXmlTokenizer<Iterator>::takeTextRun(CTextBuffer& target, wchar_t terminator, bool& atLineStart) {
    if (!kShortcuts || pending_ != 0)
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
[[gnu::always_inline]] inline Iterator CXmlTokenizer<Iterator>::widenTextRun(
    Iterator p, CTextBuffer& target, unsigned char terminator, unsigned char allowed) const {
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
    if (kShortcuts && pending_ == 0 && cursor_ != end_ &&
        isAsciiLetter(static_cast<unsigned char>(*cursor_)) && takePlainAttribute())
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

// The usual attribute, name="value" with nothing in the value to decode, fold or end a line,
// taken straight from the bytes in one go. False, with nothing taken, for anything else. Only at
// a letter, with nothing pending.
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
    if (!kShortcuts || pending_ != 0 || end_ - cursor_ < 3 || cursor_[0] != '=' ||
        (cursor_[1] != '"' && cursor_[1] != '\''))
        return 0;
    const wchar_t quote = static_cast<wchar_t>(cursor_[1]);
    takePlainBytesTo(cursor_ + 2);
    return quote;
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
        if (kShortcuts && pending_ == 0) {
            // Plain characters up to the next dash, straight from the bytes.
            takePlainBytesTo(widenTextRun(cursor_, text_, '-', kInComment));
        }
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

template class CXmlTokenizer<const char*>;
template class CXmlTokenizer<std::string::const_iterator>;

}  // namespace xml
