#pragma once

#include <string>

// Folder and file names are wide strings of at most 260 characters.
constexpr std::size_t kMaxPathChars = 260;

// The folder of the running executable. Throws std::runtime_error("path is too long") when
// its name cannot be had whole.
std::wstring getModuleFolder();

// `part` joined to `folder` after its leading separators are dropped; empty when the result
// does not fit.
std::wstring combinePath(const std::wstring& folder, const std::wstring& part);

// The absolute form of `path`. Throws std::runtime_error("path is too long") when the system
// cannot make it or it does not fit.
std::wstring getFullPath(const std::wstring& path);
