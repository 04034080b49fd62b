#pragma once

#include <string>
#include <vector>

// What a program or library file says about itself, read from the file as the loader reads it:
// any build's files, those of the other width too, which this process cannot load.
struct PeImage {
    unsigned short machine = 0;    // IMAGE_FILE_MACHINE_I386 or _AMD64
    unsigned short subsystem = 0;  // IMAGE_SUBSYSTEM_WINDOWS_GUI for a program without console
    std::vector<std::string> exportNames;
    // The program database that the CodeView debug entry names, as written; empty without one.
    std::string programDatabase;
};

// Throws std::runtime_error when the file is missing or no such image.
PeImage readPeImage(const std::wstring& path);
