#pragma once

#include <memory>
#include <string>

// pugixml built in its wide-character mode: UTF-8 bytes become a DOM of wchar_t strings.
std::shared_ptr<void> parseWithPugixmlWide(const std::string& bytes);
