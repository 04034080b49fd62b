#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Fuzz bytes as wide text of UTF-16 code units: each byte is the unit of that value, except
// that 0xFF takes the next two bytes as one unit (high byte first), so every unit can occur
// while ASCII syntax stays cheap for the fuzzer to find.
std::wstring wideUnits(const std::uint8_t* data, std::size_t size);
