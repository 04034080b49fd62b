#pragma once

#include <string>

// Appends `text` (UTF-16 code units) as a JSON string: `"` and `\` escaped with a backslash,
// every code unit below 0x20 and from 0x7F up as \uXXXX (lower-case hex, so a surrogate pair
// is two escapes), everything else as it is. The output is plain ASCII.
void appendJsonString(std::string& out, const std::wstring& text);
