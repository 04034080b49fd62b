// The reader and the document tree on any bytes. Besides surviving, they must agree with
// themselves: the reader over a byte string's iterators gives exactly the tokens and errors it
// gives over a pointer range, no character it delivers lies above U+FFFF (whatever the width of
// wchar_t), and a parsed tree is well linked and copies exactly.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "xml/ParseError.h"
#include "xml/XmlDocument.h"
#include "xml/XmlNodeText.h"
#include "xml/XmlReader.h"

namespace {

void requireUtf16(std::wstring_view text) {
    for (wchar_t c : text) {
        if (static_cast<std::uint32_t>(c) > 0xFFFFu)
            __builtin_trap();
    }
}

void append(std::wstring& transcript, std::wstring_view text) {
    requireUtf16(text);
    transcript += text;
    transcript += L'\x1';
}

// Names are ASCII bytes; anything else in one is caught by the comparison with the tree.
void appendName(std::wstring& transcript, std::string_view name) {
    append(transcript, std::wstring(name.begin(), name.end()));
}

// Every token, attribute and position the reader gives, in the builder's calling order, and
// the error that ended the reading.
template <class Iterator>
std::wstring transcript(Iterator begin, Iterator end) {
    std::wstring out;
    try {
        xml::CXmlReader<Iterator> reader(begin, end);
        while (reader.next()) {
            out += std::to_wstring(static_cast<int>(reader.tokenKind())) + L'@' +
                   std::to_wstring(reader.tokenRow()) + L':' + std::to_wstring(reader.tokenColumn());
            const xml::TokenKind kind = reader.tokenKind();
            if (kind == xml::TokenKind::Text || kind == xml::TokenKind::Comment) {
                append(out, reader.tokenText().view());
                continue;
            }
            appendName(out, reader.tokenName());
            if (kind != xml::TokenKind::ElementStart)
                continue;
            bool onNewLine = false;
            while (reader.nextAttribute(&onNewLine)) {
                appendName(out, reader.attributeName());
                append(out, reader.attributeValue().view());
                out += onNewLine ? L'n' : L's';
            }
        }
        out += std::wstring(L"utf8=") + (reader.isUtf8() ? L'1' : L'0');
    } catch (const xml::parse_error& error) {
        out += L"error: " + std::to_wstring(error.row) + L':' + std::to_wstring(error.column);
        for (const char* p = error.what(); *p; ++p)
            out += static_cast<wchar_t>(static_cast<unsigned char>(*p));
    }
    return out;
}

bool sameTree(const xml::CXmlNode& a, const xml::CXmlNode& b) {
    if (a.isElement() != b.isElement())
        return false;
    if (!a.isElement())
        return a.asText()->text == b.asText()->text;
    const xml::CXmlNodeElement& x = *a.asElement();
    const xml::CXmlNodeElement& y = *b.asElement();
    if (x.name != y.name || x.attributes.size() != y.attributes.size() || x.children.size() != y.children.size())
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
    if (transcript(begin, begin + size) != transcript(bytes.begin(), bytes.end()))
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
