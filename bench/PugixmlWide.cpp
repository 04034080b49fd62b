#include "PugixmlWide.h"

#include <stdexcept>

#include <pugixml.hpp>

// The header comes from the source being built with it, in wide-character mode.
static_assert(sizeof(pugi::char_t) == sizeof(wchar_t), "pugixml must be built in wide-character mode");

std::shared_ptr<void> parseWithPugixmlWide(const std::string& bytes) {
    auto document = std::make_shared<pugi::xml_document>();
    if (!document->load_buffer(bytes.data(), bytes.size()))
        throw std::runtime_error("pugixml (wide characters) refused the input");
    return document;
}
