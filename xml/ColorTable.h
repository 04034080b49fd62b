#pragma once

#include <map>
#include <string>

namespace xml {

// Colour names for colour values: the named colours of CSS 3 with each grey spelled "gray"
// (and the light one "lightgrey"), mapped to 0xFFRRGGBB. Lookups are exact and case-sensitive.
// Filled before main and never changed, so any thread may read it.
extern const std::map<std::string, unsigned int> colorTable;

}  // namespace xml
