// The tokenizer's shortcuts against its general path, on any bytes: the tokenizer as shipped and the
// same tokenizer built without shortcuts must hand out exactly the same tokens, positions, names,
// texts, attributes and errors. Each input is read as given and with its byte order mark
// toggled (so that a document without a mark or a utf-8 declaration is read in both encodings),
// over both instantiations, with every attribute read, only the first, or none. A difference
// prints both transcripts and aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/TokenizerTranscript.h"

namespace {

const std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string withByteOrderMarkToggled(const std::string& bytes) {
    if (std::string_view(bytes).substr(0, kByteOrderMark.size()) == kByteOrderMark)
        return bytes.substr(kByteOrderMark.size());
    return std::string(kByteOrderMark) + bytes;
}

const char* nameOf(TokenizerInput input) {
    return input == TokenizerInput::Pointers ? "pointers" : "string iterators";
}

const char* nameOf(AttributeReading attributes) {
    switch (attributes) {
    case AttributeReading::All:
        return "all attributes read";
    case AttributeReading::FirstOnly:
        return "first attribute read";
    case AttributeReading::None:
        return "no attribute read";
    }
    return "";
}

std::size_t firstDifferingLine(const std::string& a, const std::string& b) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) {
        if (a[i] == '\n')
            ++line;
    }
    return line;
}

void requireAgreement(const std::string& bytes, TokenizerInput input, AttributeReading attributes) {
    const std::string shortcuts = xml::tokenizerTranscript(bytes, input, attributes);
    const std::string general = xml_general::tokenizerTranscript(bytes, input, attributes);
    if (shortcuts == general)
        return;
    std::fprintf(stderr,
                 "The tokenizer's shortcuts disagree with its general path (%s, %s), from line %zu:\n"
                 "---- with shortcuts\n%s---- general path\n%s----\n",
                 nameOf(input), nameOf(attributes), firstDifferingLine(shortcuts, general), shortcuts.c_str(),
                 general.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string given(reinterpret_cast<const char*>(data), size);
    for (const std::string& bytes : {given, withByteOrderMarkToggled(given)}) {
        for (const TokenizerInput input : {TokenizerInput::Pointers, TokenizerInput::StringIterators}) {
            for (const AttributeReading attributes :
                 {AttributeReading::All, AttributeReading::FirstOnly, AttributeReading::None})
                requireAgreement(bytes, input, attributes);
        }
    }
    return 0;
}
