/*
 * Compares a counted, stored name with a zero-terminated one; null and a differing length are
 * settled before the characters are compared.
 */
#include "NameMatch.h"

#include <cwchar>
#include <locale>

namespace xml::view {

bool namesEqual(const wchar_t* stored, std::size_t storedLength, const wchar_t* name) {
    return name != nullptr && std::wcslen(name) == storedLength &&
           std::wmemcmp(stored, name, storedLength) == 0;
}

bool namesEqualIgnoringCase(const wchar_t* stored, std::size_t storedLength, const wchar_t* name) {
    if (name == nullptr || std::wcslen(name) != storedLength)
        return false;
    // The fixed classic locale keeps matches independent of whatever global locale the program has
    // set.
    const std::ctype<wchar_t>& classic = std::use_facet<std::ctype<wchar_t>>(std::locale::classic());
    for (std::size_t i = 0; i < storedLength; ++i) {
        if (classic.toupper(stored[i]) != classic.toupper(name[i]))
            return false;
    }
    return true;
}

}  // namespace xml::view
