#pragma once

#include <string>
#include <vector>

// The parts of a path between its '/' and '\' separators; empty parts are dropped.
std::vector<std::wstring> splitPath(const std::wstring& path);

// The path with each ".." folded into the part before it (where there is one that is not a
// ".." itself), joined with '/'. "." parts and a drive prefix are kept as they are; a leading
// separator is not.
std::wstring normalisePath(const std::wstring& path);
