#pragma once

#include <string>
#include <string_view>

// The tokenizer's two instantiations.
enum class TokenizerInput { Pointers, StringIterators };

// How much of each start tag the caller asks for: attributes left unread are read and dropped
// by the tokenizer itself when it moves on.
enum class AttributeReading { All, FirstOnly, None };

// Everything the tokenizer hands out for `bytes`, one line each, in printable ASCII (other
// characters as \u{hex}): each token with its kind, position, name or text, each attribute read
// with its name, value and whether a line break stood before it, then the encoding read, or the
// error that ended the reading with its message and position. A character above U+FFFF, which
// the tokenizer never hands out, stops the program.
namespace xml {
std::string tokenizerTranscript(const std::string& bytes, TokenizerInput input, AttributeReading attributes);
// `text` (bytes) as the transcript writes a name or an error's message.
std::string transcriptQuoted(std::string_view text);
}  // namespace xml

// The same from the tokenizer built without its shortcuts: the same source compiled again with
// its namespace renamed (see bench/fuzz/CMakeLists.txt).
namespace xml_general {
std::string tokenizerTranscript(const std::string& bytes, TokenizerInput input, AttributeReading attributes);
}
