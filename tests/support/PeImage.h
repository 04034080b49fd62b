#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <guiddef.h>

// What a program or library file says about itself, read from the file as the loader reads it:
// any build's files, those of the other width too, which this process cannot load.
struct PeImage {
    unsigned short machine = 0;       // IMAGE_FILE_MACHINE_I386 or _AMD64
    unsigned short subsystem = 0;     // IMAGE_SUBSYSTEM_WINDOWS_GUI for a program without console
    std::uint32_t timeDateStamp = 0;  // the file header's: when the linker made the image
    std::uint32_t sizeOfImage = 0;    // the optional header's: the image's size in memory
    std::vector<std::string> exportNames;
    // The program database that the CodeView debug entry names, as written, and the GUID and
    // age it gives for that database; empty and zero without one.
    std::string programDatabase;
    GUID programDatabaseGuid = {};
    std::uint32_t programDatabaseAge = 0;
};

// Throws std::runtime_error when the file is missing or no such image.
PeImage readPeImage(const std::wstring& path);
