/*
 * Builds the position text and the message of syntax errors.
 */
#include "ParseError.h"

namespace xml {

// Widened to 64 bits before adding 1, so 4294967295 shows as 4294967296 instead of wrapping to 0.
std::wstring positionText(std::uint32_t row, std::uint32_t column) {
    return L"row: " + std::to_wstring(std::uint64_t(row) + 1) + L", column: " +
           std::to_wstring(std::uint64_t(column) + 1);
}

parse_error::parse_error(const std::wstring& text, std::uint32_t row, std::uint32_t column)
    : gen_exception(text + L" at " + positionText(row, column)), row(row), column(column) {}

}  // namespace xml
