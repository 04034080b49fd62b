// The tokenizer and the document tree on any bytes. Besides surviving, they must agree with
// themselves: the tokenizer over a byte string's iterators gives exactly the tokens and errors it
// gives over a pointer range, no character it delivers lies above U+FFFF (whatever the width of
// wchar_t), and a parsed tree is well linked and copies exactly.
#include <cstddef>
#include <cstdint>
#include <string>

#include "support/TokenizerTranscript.h"
#include "xml/ParseError.h"
#include "xml/XmlDocument.h"
#include "xml/XmlNodeText.h"

namespace {

bool sameTree(const xml::CXmlNode& a, const xml::CXmlNode& b) {
    if (a.isElement() != b.isElement())
        return false;
    if (!a.isElement())
        return a.asText()->text == b.asText()->text;
    const xml::CXmlNodeElement& x = *a.asElement();
    const xml::CXmlNodeElement& y = *b.asElement();
    if (x.name != y.name || x.attributes.size() != y.attributes.size() ||
        x.children.size() != y.children.size())
        return false;
    for (std::size_t i = 0; i < x.attributes.size(); ++i) {
        if (x.attributes[i].name != y.attributes[i].name || x.attributes[i].value != y.attributes[i].value ||
            x.attributes[i].onNewLine != y.attributes[i].onNewLine)
            return false;
    }
    for (std::size_t i = 0; i < x.children.size(); ++i) {
        if (!sameTree(x.children[i], y.children[i]))
            return false;
    }
    return true;
}

void requireLinked(const xml::CXmlNodeElement& element) {
    for (const xml::CXmlNode& child : element.children) {
        if (child.parent != &element)
            __builtin_trap();
        if (child.isElement())
            requireLinked(*child.asElement());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* begin = reinterpret_cast<const char*>(data);
    const std::string bytes(begin, size);
    if (xml::tokenizerTranscript(bytes, TokenizerInput::Pointers, AttributeReading::All) !=
        xml::tokenizerTranscript(bytes, TokenizerInput::StringIterators, AttributeReading::All))
        __builtin_trap();

    xml::CXmlDocument document;
    try {
        document.parse(begin, begin + size);
    } catch (const xml::parse_error&) {
        return 0;
    }
    if (document.root) {
        requireLinked(*document.root);
        if (!sameTree(*document.root, *document.root->clone()))
            __builtin_trap();
    }
    return 0;
}
