#pragma once

#include <string>

#include "ScratchFolder.h"

// Documents in a test's scratch folder, named the way the system names files.
//
// The folder itself, with backslashes.
std::wstring scratchRoot(const ScratchFolder& folder);
// Writes `bytes` to `relative` below the folder, making the folders on the way; returns the
// file's full path.
std::wstring writeScratchFile(const ScratchFolder& folder, const std::wstring& relative,
                              const std::string& bytes);
