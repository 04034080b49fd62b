#pragma once

#include <string>

namespace xml {

// How the writer turns names, texts and attribute values into the bytes of a file.

// UTF-8 (strict: a lone surrogate raises utf8::invalid_utf16), or for a legacy document one byte
// per character, which must lie in U+0001..U+007E; any other raises std::runtime_error
// "character string cannot be expressed in legacy encoding".
std::string encodeText(const std::wstring& text, bool isUtf8);

struct FormattedText {
    std::string bytes;
    // A line break is left inside the text after trimming.
    bool multiLine = false;
};

// Element text for writing at nesting level `level`: white space trimmed at both ends, each line
// feed followed by `level` tabs, carriage returns dropped, '&', '<' and '>' escaped, and each
// surrogate code unit written as a numeric reference ("&#xD83D;").
FormattedText formatText(const std::wstring& text, unsigned level, bool isUtf8);

struct QuotedValue {
    char quote;
    std::string bytes;
};

// An attribute value and the quote that delimits it. Without '&' and '<', a value that lacks one
// kind of quote is delimited by that kind and written unchanged. Otherwise '&', '<' and both
// quotes become entities, delimited by an apostrophe when the value holds more double quotes
// than apostrophes, else by a double quote. '>' and line feeds are never escaped; surrogate code
// units always become numeric references, as in texts.
QuotedValue quoteValue(const std::wstring& value, bool isUtf8);

}  // namespace xml
