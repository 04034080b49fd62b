#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "TextBuffer.h"

namespace xml {

enum class TokenKind { Text = 1, ElementStart = 2, ElementEnd = 3, Comment = 4 };

// Pull tokenizer for one XML document held in [begin, end): one pass, front to back, with a
// look-ahead of one decoded character and no copy of the input. Characters come out as UTF-16
// code units (never above U+FFFF), whatever the width of wchar_t. Every syntax error throws
// xml::parse_error with its position.
//
// Offered over `const char*` and `std::string::const_iterator`.
template <class Iterator>
class CXmlTokenizer {
public:
    // Reads the byte order mark and the declaration, which fix the encoding for the whole
    // document.
    CXmlTokenizer(Iterator begin, Iterator end);
    ~CXmlTokenizer();
    CXmlTokenizer(const CXmlTokenizer&) = delete;
    CXmlTokenizer& operator=(const CXmlTokenizer&) = delete;

    // Reads the next token; false when the input holds no further token.
    bool next();
    // After an ElementStart token: the next attribute of that start tag into attributeName()
    // and attributeValue(); false after the last. `onNewLine`, when given, tells whether a line
    // break stood before the attribute.
    bool nextAttribute(bool* onNewLine = nullptr);

    TokenKind tokenKind() const { return tokenKind_; }
    // ElementStart and ElementEnd: the element's name. Names are ASCII, so they come as bytes,
    // most often seen where they stand in the input; valid until the next name is read.
    std::string_view tokenName() const { return tokenName_; }
    // Text and Comment: the character data or comment body; reused from token to token.
    const CTextBuffer& tokenText() const { return text_; }
    std::string_view attributeName() const { return attributeName_; }
    // The same buffer as tokenText(): a value lasts until the next token or attribute.
    const CTextBuffer& attributeValue() const { return text_; }
    // Where texts and values are widened into, for a caller that lends it room of its own.
    CTextBuffer& textBuffer() { return text_; }
    // 0-based position where the current token began.
    std::uint32_t tokenRow() const { return tokenRow_; }
    std::uint32_t tokenColumn() const { return tokenColumn_; }
    bool isUtf8() const { return isUtf8_; }

private:
    struct Position {
        std::uint32_t row;
        std::uint32_t column;
    };

    struct EncodingUTF8;
    struct EncodingLegacy;
    class CState;
    template <class Encoding>
    class CStateToElement;
    template <class Encoding>
    class CStateElement;
    template <class Encoding>
    class CStateContent;
    class CStateEnd;

    // What the attribute shortcut made of the next attribute: read one, met the end of the tag,
    // or neither, which leaves the answer to the state.
    enum class PlainAttribute : unsigned char { None, Read, TagEnd };

    // Bytes, characters and positions (XmlTokenizerCursor.inl).
    void takeByte();
    void takePlainBytesTo(Iterator p);
    void requireByte();
    void newLine();
    void takeLineBreak();
    // Shared by both encodings apart from the decoding of one character.
    template <class Encoding>
    wchar_t getChar();
    template <class Encoding>
    wchar_t peekChar();
    template <class Encoding>
    void expectChar(wchar_t expected, const wchar_t* message);
    Position here() const { return {row_, column_}; }
    void pushBack(wchar_t c, Position before);
    bool atEnd() const { return pending_ == 0 && cursor_ == end_; }
    bool atMarkup() const;
    void requireInput();
    void markToken();
    void setState(const CState* state);
    [[noreturn]] void fail(const wchar_t* text) const;
    [[noreturn]] static void failAt(const wchar_t* text, Position at);
    // `text` ends in an apostrophe; the offending character or word follows, closed by another.
    [[noreturn]] static void failFound(const wchar_t* text, std::wstring_view found, Position at);

    // Prolog and declaration, read byte by byte before the encoding is known
    // (XmlTokenizerProlog.inl).
    void readProlog();
    bool readDeclaration();
    void skipDeclarationSpace();
    Iterator takeKeyword();
    void expectKeyword(std::string_view keyword, const wchar_t* message);
    void expectByte(char expected, const wchar_t* message);

    // The general path, a character at a time (XmlTokenizerMarkup.inl).
    template <class Encoding>
    std::string_view readName(std::string& scratch);
    template <class Encoding>
    void readElementStart();
    template <class Encoding>
    void readEndTag();
    template <class Encoding>
    bool skipMarkupSpace();
    template <class Encoding>
    void readText(CTextBuffer& target, wchar_t terminator, bool consumeTerminator, bool atLineStart);
    template <class Encoding>
    wchar_t readReference(Position ampersand);
    template <class Encoding>
    wchar_t readNumericReference(Position ampersand);
    template <class Encoding>
    void expectReferenceRest(const wchar_t* rest, Position ampersand);
    template <class Encoding>
    void readAttribute();
    template <class Encoding>
    void readComment();

    // The usual markup straight from the bytes (XmlTokenizerShortcuts.inl). Each takes nothing,
    // and says so, unless canShortcut(); takePlainAttribute() leaves that question to its callers.
    bool canShortcut() const;
    bool atShortcutLetter() const;
    bool takeUsualDeclaration();
    template <class Encoding>
    bool takeUsualTag();
    bool atUsualTagEnd() const;
    wchar_t takeUsualTagEnd();
    bool takeUsualEndTagClose();
    std::optional<std::string_view> takeNameBytes(std::string& scratch);
    wchar_t peekPlainByte() const;
    PlainAttribute nextPlainAttribute(bool* onNewLine);
    bool takePlainAttribute();
    wchar_t takeTightEqualsAndQuote();
    bool skipSpaceBeforeMarkup();
    bool takeMarkupSpaceBytes(bool& lineBreak);
    bool takeTextRun(CTextBuffer& target, wchar_t terminator, bool& atLineStart);
    Iterator widenTextRun(Iterator p, CTextBuffer& target, unsigned char terminator,
                          unsigned char allowed) const;
    void takeCommentBytes();

    bool isUtf8_ = false;
    Iterator cursor_;
    Iterator end_;
    wchar_t pending_ = 0;  // one pushed-back character; 0 means none
    TokenKind tokenKind_ = TokenKind::Text;
    std::string_view tokenName_;
    std::string_view attributeName_;
    CTextBuffer text_;
    // Names that had to be decoded character by character.
    std::string tokenNameScratch_;
    std::string attributeNameScratch_;
    std::uint32_t tokenRow_ = 0;
    std::uint32_t tokenColumn_ = 0;
    std::uint32_t row_ = 0;
    std::uint32_t column_ = 0;
    const CState* state_ = nullptr;
};

extern template class CXmlTokenizer<const char*>;
extern template class CXmlTokenizer<std::string::const_iterator>;

}  // namespace xml
