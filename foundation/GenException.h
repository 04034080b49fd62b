#pragma once

#include <stdexcept>
#include <string>

// Root of the libraries' own exceptions. The message is 8-bit text; wide text is stored as UTF-8.
class gen_exception : public std::runtime_error {
public:
    explicit gen_exception(const std::string& message);
    // Raises utf8::invalid_utf16 instead when the message holds a lone surrogate.
    explicit gen_exception(const std::wstring& message);
};
