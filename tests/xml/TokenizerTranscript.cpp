/*
 * Turns a token stream into one string, so that a test can compare a whole parse with a single
 * literal. The template does the reading for one iterator type; tokenizerTranscript runs it twice
 * over the same bytes and compares the results.
 */
#include "TokenizerTranscript.h"

#include <gtest/gtest.h>

#include "foundation/Utf8.h"
#include "xml/ParseError.h"
#include "xml/XmlTokenizer.h"

namespace {

// Names are ASCII bytes.
std::wstring widened(std::string_view name) { return std::wstring(name.begin(), name.end()); }

std::wstring positionOf(std::uint32_t row, std::uint32_t column) {
    return L"@" + std::to_wstring(row) + L":" + std::to_wstring(column);
}

template <class Iterator>
std::wstring transcriptOf(Iterator begin, Iterator end) {
    // Declared outside the try block, so that the tokens read before an error stay in the
    // transcript.
    std::wstring out;
    try {
        xml::CXmlTokenizer<Iterator> tokenizer(begin, end);
        while (tokenizer.next()) {
            // Saved before nextAttribute runs, so the transcript keeps the position the token had
            // when next() returned.
            const std::wstring at = positionOf(tokenizer.tokenRow(), tokenizer.tokenColumn());
            switch (tokenizer.tokenKind()) {
                case xml::TokenKind::ElementStart: {
                    out += L"<" + widened(tokenizer.tokenName()) + at;
                    bool onNewLine = false;
                    while (tokenizer.nextAttribute(&onNewLine)) {
                        out += (onNewLine ? L" ^" : L" ") + widened(tokenizer.attributeName()) + L"='" +
                               std::wstring(tokenizer.attributeValue().view()) + L"'";
                    }
                    out += L">";
                    break;
                }
                case xml::TokenKind::ElementEnd:
                    out += L"</" + widened(tokenizer.tokenName()) + at + L">";
                    break;
                case xml::TokenKind::Text:
                    out += L"\"" + std::wstring(tokenizer.tokenText().view()) + L"\"" + at;
                    break;
                case xml::TokenKind::Comment:
                    out += L"!--" + std::wstring(tokenizer.tokenText().view()) + L"--" + at;
                    break;
            }
        }
        // Reached only when next() has returned false without an error, so this suffix also shows
        // that the input was read to its end.
        out += tokenizer.isUtf8() ? L"#utf8" : L"#legacy";
    } catch (const xml::parse_error& error) {
        out += L"!error: " + fromUtf8(error.what());
    }
    return out;
}

}  // namespace

std::wstring tokenizerTranscript(const std::string& bytes) {
    const std::wstring fromPointers = transcriptOf(bytes.data(), bytes.data() + bytes.size());
    const std::wstring fromString = transcriptOf(bytes.cbegin(), bytes.cend());
    // A mismatch is reported without leaving the function, so the caller still gets the pointer
    // version to compare.
    EXPECT_EQ(fromPointers, fromString) << "the two instantiations disagree";
    return fromPointers;
}
