#pragma once

#include <cstddef>

namespace xml::view {

// Name comparison of the document view. Both forms compare whole names: a name never matches
// a longer or shorter one that starts the same way, and a null name matches nothing.
//
// Exact: character for character.
bool namesEqual(const wchar_t* stored, std::size_t storedLength, const wchar_t* name);
// Each character mapped to upper case by the classic "C" locale first.
bool namesEqualIgnoringCase(const wchar_t* stored, std::size_t storedLength, const wchar_t* name);

inline bool namesMatch(const wchar_t* stored, std::size_t storedLength, const wchar_t* name,
                       bool caseSensitive) {
    return caseSensitive ? namesEqual(stored, storedLength, name)
                         : namesEqualIgnoringCase(stored, storedLength, name);
}

}  // namespace xml::view
