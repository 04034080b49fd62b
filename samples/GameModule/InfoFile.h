#pragma once

#include <string>

// The sample's "info.xml": a flat document whose root holds the elements Company, Product and
// Title. The module reads it itself, with no XML library of its own.
struct InfoFile {
    std::wstring company;
    std::wstring product;
    std::wstring title;
};

// False when the file cannot be read or lacks one of the three elements.
bool readInfoFile(const wchar_t* path, InfoFile& info);
