#pragma once

#include <cstddef>
#include <string>

// A large game description of the kind modders write: levels full of entities with typed
// attributes, text, comments, entities and non-ASCII names, as UTF-8 with a declaration.
// The same size always gives the same bytes.
std::string makeGameDescription(std::size_t minimumBytes);
