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
            formatted += c;
        }
    }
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
    if (!hasMarkup && quotes == 0) {
        return {'"', encodeText(value, isUtf8)};
    }
    if (!hasMarkup && apostrophes == 0) {
        return {'\'', encodeText(value, isUtf8)};
    }
    std::wstring escaped;
    for (wchar_t c : value) {
        switch (c) {
        case L'&':
            escaped += ampersandEntity;
            break;
        case L'<':
            escaped += lessThanEntity;
            break;
        case L'"':
            escaped += quoteEntity;
            break;
        case L'\'':
            escaped += apostropheEntity;
            break;
        default:
            escaped += c;
        }
    }
    return {quotes > apostrophes ? '\'' : '"', encodeText(escaped, isUtf8)};
}

}  // namespace xml
