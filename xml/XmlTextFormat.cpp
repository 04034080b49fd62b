/*
 * Turns wide strings into the bytes the writer puts out. formatText and quoteValue first build an
 * escaped wide string and then pass it to encodeText, which applies the document's encoding. That
 * order matters for legacy documents: entities and numeric references are plain ASCII, so an
 * escaped surrogate passes the range check that other characters outside ASCII fail.
 */
#include "xml/XmlTextFormat.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/Utf8.h"
#include "xml/ClassicChars.h"

namespace xml {

namespace {

const std::wstring ampersandEntity = L"&amp;";
const std::wstring lessThanEntity = L"&lt;";
const std::wstring greaterThanEntity = L"&gt;";
const std::wstring quoteEntity = L"&quot;";
const std::wstring apostropheEntity = L"&apos;";

bool isSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// A surrogate code unit, paired or alone, goes out as a reference: the tokenizer takes it back from
// a reference, but refuses the bytes UTF-8 would give it (a four-byte sequence for a pair), and
// a lone one has no UTF-8 form at all.
void appendCharacter(std::wstring& out, wchar_t c) {
    if (!isSurrogate(c)) {
        out += c;
        return;
    }
    static const wchar_t hexDigits[] = L"0123456789ABCDEF";
    out += L"&#x";
    // Takes four bits at a time from the top: 0xD83D gives D, 8, 3, D. Four digits are enough
    // because only surrogates get here.
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += hexDigits[(c >> shift) & 0xF];
    }
    out += L';';
}

}  // namespace

std::string encodeText(const std::wstring& text, bool isUtf8) {
    if (isUtf8) {
        return toUtf8(text);
    }
    std::string bytes;
    bytes.reserve(text.size());
    for (wchar_t c : text) {
        if (c < 1 || c > 0x7E) {
            throw std::runtime_error("character string cannot be expressed in legacy encoding");
        }
        bytes += static_cast<char>(c);
    }
    return bytes;
}

FormattedText formatText(const std::wstring& text, unsigned level, bool isUtf8) {
    std::size_t start = 0;
    while (start < text.size() && isClassicSpace(text[start])) {
        ++start;
    }
    std::wstring formatted;
    // Index in `formatted`, not in `text`, so that it can be compared with the length left after
    // trimming. It stays npos, which is never below that length, when there is no line feed.
    std::size_t firstLineFeed = std::wstring::npos;
    for (std::size_t i = start; i < text.size(); ++i) {
        const wchar_t c = text[i];
        switch (c) {
        case L'\n':
            firstLineFeed = std::min(firstLineFeed, formatted.size());
            formatted += L'\n';
            formatted.append(level, L'\t');
            break;
        case L'\r':
            break;
        case L'&':
            formatted += ampersandEntity;
            break;
        case L'<':
            formatted += lessThanEntity;
            break;
        case L'>':
            formatted += greaterThanEntity;
            break;
        default:
            appendCharacter(formatted, c);
        }
    }
    // Trimming the end waits until now so that it also removes the tabs added after a trailing
    // line feed. At level 2, "a\n" becomes "a", a line feed and two tabs, then "a" again; the line
    // feed stood at 1 and the length is 1, so the text is not multi-line. Entities end in a
    // semicolon and are not cut.
    while (!formatted.empty() && isClassicSpace(formatted.back())) {
        formatted.pop_back();
    }
    FormattedText result;
    result.multiLine = firstLineFeed < formatted.size();
    result.bytes = encodeText(formatted, isUtf8);
    return result;
}

QuotedValue quoteValue(const std::wstring& value, bool isUtf8) {
    const auto quotes = std::count(value.begin(), value.end(), L'"');
    const auto apostrophes = std::count(value.begin(), value.end(), L'\'');
    const bool hasMarkup = value.find_first_of(L"&<") != std::wstring::npos;
    const bool escapeQuotes = hasMarkup || (quotes > 0 && apostrophes > 0);
    // This choice stands only when quotes stay unescaped. Then a value with double quotes has no
    // apostrophes, so the delimiter cannot occur inside it: say "hi" is delimited by apostrophes
    // and kept as it is.
    char quote = quotes == 0 ? '"' : '\'';
    if (escapeQuotes) {
        // Both kinds are escaped here, so either delimiter would be valid. For a&"b" the count is
        // two against none, which gives an apostrophe around a&amp;&quot;b&quot;; a tie gives a
        // double quote.
        quote = quotes > apostrophes ? '\'' : '"';
    }
    std::wstring escaped;
    escaped.reserve(value.size());
    for (wchar_t c : value) {
        switch (c) {
        case L'&':
            escaped += ampersandEntity;
            break;
        case L'<':
            escaped += lessThanEntity;
            break;
        case L'"':
            if (escapeQuotes) {
                escaped += quoteEntity;
            } else {
                escaped += c;
            }
            break;
        case L'\'':
            if (escapeQuotes) {
                escaped += apostropheEntity;
            } else {
                escaped += c;
            }
            break;
        default:
            appendCharacter(escaped, c);
        }
    }
    return {quote, encodeText(escaped, isUtf8)};
}

}  // namespace xml
