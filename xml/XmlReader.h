#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace xml {

enum class TokenKind { Text = 1, ElementStart = 2, ElementEnd = 3, Comment = 4 };

// Pull reader for one XML document held in [begin, end): one pass, front to back, with a
// look-ahead of one decoded character and no copy of the input. Characters come out as UTF-16
// code units (never above U+FFFF), whatever the width of wchar_t. Every syntax error throws
// xml::parse_error with its position.
//
// Offered over `const char*` and `std::string::const_iterator`.
template <class Iterator>
class CXmlReader {
public:
    // Reads the byte order mark and the declaration, which fix the encoding for the whole
    // document.
    CXmlReader(Iterator begin, Iterator end);
    ~CXmlReader();
    CXmlReader(const CXmlReader&) = delete;
    CXmlReader& operator=(const CXmlReader&) = delete;

    // Reads the next token; false when the input holds no further token.
    bool next();
    // After an ElementStart token: the next attribute of that start tag; false after the last.
    // `onNewLine`, when given, tells whether a line break stood before the attribute.
    bool nextAttribute(std::wstring& name, std::wstring& value, bool* onNewLine = nullptr);

    TokenKind tokenKind() const { return tokenKind_; }
    // Element name, character data or comment body; reused from token to token.
    const std::wstring& tokenText() const { return tokenText_; }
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

    // Prolog and declaration, read byte by byte before the encoding is known.
    void readProlog();
    bool readDeclaration();
    void skipDeclarationSpace();
    std::wstring readKeyword();
    void expectKeyword(const wchar_t* keyword, const wchar_t* message);
    void expectByte(char expected, const wchar_t* message);
    void takeByte();
    void takePlainBytesTo(Iterator p);
    void requireByte();

    // Character level, shared by both encodings apart from the decoding of one character.
    template <class Encoding>
    wchar_t getChar();
    template <class Encoding>
    wchar_t peekChar();
    template <class Encoding>
    void expectChar(wchar_t expected, const wchar_t* message);
    template <class Encoding>
    void readName(std::wstring& target);
    bool takeNameRun(std::wstring& target);
    template <class Encoding>
    void readElementStart();
    template <class Encoding>
    bool skipMarkupSpace();
    template <class Encoding>
    void readText(std::wstring& target, wchar_t terminator, bool consumeTerminator, bool atLineStart);
    bool takeTextRun(std::wstring& target, wchar_t terminator, bool& atLineStart);
    template <class Encoding>
    wchar_t readReference(Position ampersand);
    template <class Encoding>
    wchar_t readNumericReference(Position ampersand);
    template <class Encoding>
    void expectReferenceRest(const wchar_t* rest, Position ampersand);
    template <class Encoding>
    void readAttribute(std::wstring& name, std::wstring& value);
    wchar_t takeTightEqualsAndQuote();
    template <class Encoding>
    void readComment();

    Position here() const { return {row_, column_}; }
    void pushBack(wchar_t c, Position before);
    void newLine();
    void takeLineBreak();
    bool atEnd() const { return pending_ == 0 && cursor_ == end_; }
    bool atMarkup() const;
    void requireInput();
    void markToken();
    void setState(const CState* state);

    [[noreturn]] void fail(const wchar_t* text) const;
    [[noreturn]] static void failAt(const wchar_t* text, Position at);
    // `text` ends in an apostrophe; the offending character or word follows, closed by another.
    [[noreturn]] static void failFound(const wchar_t* text, std::wstring_view found, Position at);

    bool isUtf8_ = false;
    Iterator cursor_;
    Iterator end_;
    wchar_t pending_ = 0;  // one pushed-back character; 0 means none
    TokenKind tokenKind_ = TokenKind::Text;
    std::wstring tokenText_;
    std::uint32_t tokenRow_ = 0;
    std::uint32_t tokenColumn_ = 0;
    std::uint32_t row_ = 0;
    std::uint32_t column_ = 0;
    const CState* state_ = nullptr;
};

extern template class CXmlReader<const char*>;
extern template class CXmlReader<std::string::const_iterator>;

}  // namespace xml
