/*
 * Prints a parsed document as one line of JSON. runJson writes the outer object and hands the root
 * to appendNode, which walks the tree depth first and appends to one shared string. Printing waits
 * until the whole tree is converted, so an exception leaves no partial line.
 */
#include "JsonCommand.h"

#include <cstdio>

#include "FileBytes.h"
#include "JsonString.h"
#include "xml/XmlDocument.h"
#include "xml/XmlNodeText.h"

namespace {

void appendPosition(std::string& out, const xml::CXmlNode& node) {
    out += ",\"row\":" + std::to_string(node.row) + ",\"column\":" + std::to_string(node.column);
}

void appendNode(std::string& out, const xml::CXmlNode& node) {
    if (const xml::CXmlNodeText* text = node.asText()) {
        out += "{\"text\":";
        appendJsonString(out, text->text);
        appendPosition(out, node);
        out += '}';
        return;
    }
    const xml::CXmlNodeElement& element = *node.asElement();
    out += "{\"element\":";
    appendJsonString(out, element.name);
    appendPosition(out, node);
    out += ",\"attributes\":[";
    // Empty before the first item and a comma afterwards, so the list has no trailing comma. It is
    // reset below for the children.
    const char* separator = "";
    for (const xml::CXmlAttribute& attribute : element.attributes) {
        out += separator;
        out += '[';
        appendJsonString(out, attribute.name);
        out += ',';
        appendJsonString(out, attribute.value);
        out += attribute.onNewLine ? ",true]" : ",false]";
        separator = ",";
    }
    out += "],\"children\":[";
    separator = "";
    for (const xml::CXmlNode& child : element.children) {
        out += separator;
        // The recursion goes as deep as the elements are nested.
        appendNode(out, child);
        separator = ",";
    }
    out += "]}";
}

}  // namespace

int runJson(const std::vector<std::wstring>& arguments) {
    const xml::CXmlDocument document(readFileBytesOrThrow(arguments[0]).c_str());
    std::string out = document.isUtf8 ? "{\"utf8\":true,\"root\":" : "{\"utf8\":false,\"root\":";
    if (document.root)
        appendNode(out, *document.root);
    else
        out += "null";
    out += '}';
    // c_str() loses nothing here, because appendJsonString writes a null character as an escape.
    std::puts(out.c_str());
    return 0;
}
