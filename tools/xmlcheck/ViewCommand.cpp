/*
 * Prints the view of one XML file as a single line of JSON. The file is read whole, parsed into
 * view nodes with a resolver that knows two folders, and walked depth first from the root.
 * Exceptions on the way are left to the caller.
 */
#include "ViewCommand.h"

#include <cstdio>

#include "JsonString.h"
#include "foundation/CSafeString.h"
#include "foundation/PathParts.h"
#include "foundation/Paths.h"
#include "xml/FileToMemory.h"
#include "xml/view/CStdXmlResolver2.h"
#include "xml/view/CXmlParser.h"

namespace {

// Walks the node through its interface only, as a game module reads it.
void appendNode(std::string& out, IXmlReaderNode* node) {
    std::wstring text;
    CSafeStringW textOut(text);
    // Names and values all arrive in the same text through textOut, so each is appended to the
    // output before the next call.
    node->getName(&textOut);
    out += "{\"name\":";
    appendJsonString(out, text);
    out += ",\"text\":";
    appendJsonString(out, node->getText());
    out += ",\"attributes\":[";
    for (int i = 0; i < node->getAttributeCount(); ++i) {
        // Two attributes a=1 and b=2 come out as [["a","1"],["b","2"]].
        out += i == 0 ? "[" : ",[";
        node->getAttributeName(i, &textOut);
        appendJsonString(out, text);
        out += ',';
        node->getAttributeValue(i, &textOut);
        appendJsonString(out, text);
        out += ']';
    }
    out += "],\"children\":[";
    for (int i = 0; i < node->getChildCount(); ++i) {
        if (i != 0)
            out += ',';
        appendNode(out, node->getChild(i));
    }
    out += "]}";
}

}  // namespace

int runView(const std::vector<std::wstring>& arguments) {
    const std::wstring& path = arguments[0];
    const wchar_t* secondaryFolder = arguments.size() > 1 ? arguments[1].c_str() : nullptr;
    const FileToMemory file(path.c_str());
    CStdXmlResolver2 resolver(getParentFolder(path).c_str(), secondaryFolder);
    // The parser gets bare pointers to the file's bytes and the resolver, so both are declared
    // before it and outlive it.
    CXmlParser document(file.data, &resolver, path.c_str());
    std::string json;
    appendNode(json, document.getRoot());
    std::printf("%s\n", json.c_str());
    return 0;
}
