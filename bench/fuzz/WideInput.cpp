/*
 * Decodes fuzz bytes in one pass, dropping a 0xFF that has fewer than two bytes after it.
 */
#include "WideInput.h"

std::wstring wideUnits(const std::uint8_t* data, std::size_t size) {
    std::wstring text;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] != 0xFF) {
            text += static_cast<wchar_t>(data[i]);
        } else if (i + 2 < size) {
            // Bytes FF 12 34 give the unit 0x1234.
            text += static_cast<wchar_t>((data[i + 1] << 8) | data[i + 2]);
            i += 2;
        }
    }
    return text;
}
