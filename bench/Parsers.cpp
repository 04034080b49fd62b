#include "Parsers.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <tinyxml2.h>
#include <pugixml.hpp>

#include "PugixmlWide.h"
#include "support/MemoryResolver.h"
#include "xml/XmlDocument.h"
#include "xml/view/CXmlParser.h"

namespace {

// Ours: the tokenizer with the document tree, and the view (no resolver).
std::shared_ptr<void> parseWithOurTree(const std::string& bytes) {
    return std::make_shared<xml::CXmlDocument>(bytes.c_str());
}

std::shared_ptr<void> parseWithOurView(const std::string& bytes) {
    return std::make_shared<CXmlParser>(bytes.c_str(), nullptr, L"bench.xml");
}

// What the launcher does once a file is in memory: the text in a buffer of its own with a
// closing zero, as file loading leaves it, the view built with a resolver for the data folder
// (which finds no further documents here), and the buffer freed while the view stays.
std::shared_ptr<void> loadAsTheLauncher(const std::string& bytes) {
    std::unique_ptr<char[]> text(new char[bytes.size() + 1]);
    std::memcpy(text.get(), bytes.c_str(), bytes.size() + 1);
    CMemoryResolver dataFolder;
    return std::make_shared<CXmlParser>(text.get(), &dataFolder, L"game.xml");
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
const char* const kWidePeer = "pugixml-wide";

std::vector<Parser> allParsers() {
    return {
        {"ours-tree", parseWithOurTree},    {"ours-view", parseWithOurView},
        {"ours-launch", loadAsTheLauncher}, {"pugixml", parseWithPugixml},
        {kWidePeer, parseWithPugixmlWide},  {"tinyxml2", parseWithTinyxml2},
    };
}
