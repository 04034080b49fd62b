#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Whole files, byte for byte.

// The exact bytes of a file; empty when it cannot be opened.
std::string readFileBytes(const std::filesystem::path& file);
// The exact bytes of a file; nothing when it cannot be opened, so that a missing file and an
// empty one differ.
std::optional<std::string> readFileIfAny(const std::filesystem::path& file);
// Replaces the file with `bytes`; throws std::runtime_error when it cannot be written.
void writeFileBytes(const std::filesystem::path& file, const std::string& bytes);
