#include "Parsers.h"

#include <stdexcept>

#include <pugixml.hpp>
#include <tinyxml2.h>

#include "xml/view/CXmlParser.h"
#include "xml/XmlDocument.h"

namespace {

// Ours: the reader with the document tree, and the view built from that tree (no resolver).
std::shared_ptr<void> parseWithOurTree(const std::string& bytes) {
    return std::make_shared<xml::CXmlDocument>(bytes.c_str());
}

std::shared_ptr<void> parseWithOurView(const std::string& bytes) {
    return std::make_shared<CXmlParser>(bytes.c_str(), nullptr, L"bench.xml");
}

// Each peer builds its whole DOM from the same bytes, with its default options.
std::shared_ptr<void> parseWithPugixml(const std::string& bytes) {
    auto document = std::make_shared<pugi::xml_document>();
    if (!document->load_buffer(bytes.data(), bytes.size()))
        throw std::runtime_error("pugixml refused the input");
    return document;
}

std::shared_ptr<void> parseWithTinyxml2(const std::string& bytes) {
    auto document = std::make_shared<tinyxml2::XMLDocument>();
    if (document->Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS)
        throw std::runtime_error("TinyXML-2 refused the input");
    return document;
}

}  // namespace

const char* const kBaselineParser = "tinyxml2";

std::vector<Parser> allParsers() {
    return {
        {"ours-tree", parseWithOurTree},
        {"ours-view", parseWithOurView},
        {"pugixml", parseWithPugixml},
        {"tinyxml2", parseWithTinyxml2},
    };
}
