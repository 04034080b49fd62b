// Writing a document tree back as XML text, laid out for people who edit the files by hand:
// one element per line, a tab per level, a short single text on its element's line.

#include <ostream>
#include <sstream>

#include "xml/ReplacementFile.h"
#include "xml/XmlDocument.h"
#include "xml/XmlNodeElement.h"
#include "xml/XmlNodeText.h"
#include "xml/XmlTextFormat.h"

namespace xml {

namespace {

const char byteOrderMark[] = "\xEF\xBB\xBF";
const char declaration[] = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>";

void writeLineBreak(std::ostream& stream) { stream << '\n' << std::flush; }

void writeTabs(std::ostream& stream, unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
        stream << '\t';
    }
}

// The files are text files of the platform: every line feed becomes CR LF, on every build.
std::string withTextLineEnds(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 16);
    for (char c : bytes) {
        if (c == '\n') {
            text += '\r';
        }
        text += c;
    }
    return text;
}

}  // namespace

void CXmlNodeElement::writeXml(std::ostream& stream, const CXmlDocument& document, unsigned indent) const {
    const bool isUtf8 = document.isUtf8;
    const std::string encodedName = encodeText(name, isUtf8);
    writeTabs(stream, indent);
    stream << '<' << encodedName;

    bool attributesOnOwnLines = false;
    for (const CXmlAttribute& attribute : attributes) {
        const std::string encodedAttributeName = encodeText(attribute.name, isUtf8);
        const QuotedValue value = quoteValue(attribute.value, isUtf8);
        if (attribute.onNewLine) {
            writeLineBreak(stream);
            writeTabs(stream, indent + 1);
            attributesOnOwnLines = true;
        } else {
            stream << ' ';
        }
        stream << encodedAttributeName << '=' << value.quote << value.bytes << value.quote;
    }

    if (children.empty()) {
        if (attributesOnOwnLines) {
            writeLineBreak(stream);
            writeTabs(stream, indent);
            stream << "/>";
        } else {
            stream << " />";
        }
        return;
    }

    if (attributesOnOwnLines) {
        writeLineBreak(stream);
        writeTabs(stream, indent);
    }
    stream << '>';
    const CXmlNodeText* onlyText =
        !attributesOnOwnLines && children.size() == 1 ? children.front().asText() : nullptr;
    if (onlyText) {
        const FormattedText text = formatText(onlyText->text, indent + 1, isUtf8);
        if (text.multiLine) {
            writeLineBreak(stream);
            writeTabs(stream, indent + 1);
            stream << text.bytes;
            writeLineBreak(stream);
            writeTabs(stream, indent);
        } else {
            stream << text.bytes;
        }
    } else {
        writeLineBreak(stream);
        for (const CXmlNode& child : children) {
            child.writeXml(stream, document, indent + 1);
            writeLineBreak(stream);
        }
        writeTabs(stream, indent);
    }
    stream << "</" << encodedName << '>';
}

void CXmlNodeText::writeXml(std::ostream& stream, const CXmlDocument& document, unsigned indent) const {
    const FormattedText formatted = formatText(text, indent, document.isUtf8);
    writeTabs(stream, indent);
    stream << formatted.bytes;
    writeLineBreak(stream);
}

void CXmlDocument::writeTo(std::ostream& stream) const {
    if (isUtf8) {
        stream << byteOrderMark << declaration;
        writeLineBreak(stream);
    }
    if (root) {
        root->writeXml(stream, *this, 0);
    }
}

bool CXmlDocument::saveFile(const std::wstring& path) const {
    // Without a root there is nothing worth putting in the place of the file.
    if (!root) {
        return false;
    }
    CReplacementFile file(path);
    if (!file.isOpen()) {
        return false;
    }
    // An encoding error leaves from here; the temporary file goes and the target stays as it was.
    std::ostringstream text;
    writeTo(text);
    return file.write(withTextLineEnds(text.str())) && file.commit();
}

}  // namespace xml
