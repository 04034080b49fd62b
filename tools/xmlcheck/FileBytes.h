#pragma once

#include <string>

// The whole file as bytes. Throws std::runtime_error with the reason when it cannot be read.
std::string readFileBytes(const std::wstring& path);
