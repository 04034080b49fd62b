#pragma once

#include <cstdint>
#include <string>

#include "foundation/GenException.h"

namespace xml {

// "row: R, column: C" for a 0-based position, shown 1-based.
std::wstring positionText(std::uint32_t row, std::uint32_t column);

// A syntax error in XML text. The message is "<text> at row: R, column: C" (UTF-8); the
// position is also kept 0-based for callers that point at the place themselves.
class parse_error : public gen_exception {
public:
    parse_error(const std::wstring& text, std::uint32_t row, std::uint32_t column);

    std::uint32_t row;
    std::uint32_t column;
};

}  // namespace xml
