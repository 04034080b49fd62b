#pragma once

#include <string>

// The whole file as bytes. Throws std::runtime_error with the reason when it cannot be read,
// for xmlcheck to report.
std::string readFileBytesOrThrow(const std::wstring& path);
