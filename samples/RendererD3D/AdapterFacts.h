#pragma once

#include <string>
#include <vector>

#include <windows.h>

// One display mode as the system lists it; a rate of 0 is the adapter's default.
struct DisplayMode {
    DWORD width;
    DWORD height;
    DWORD refreshRate;
};

// What the library tells about the video adapter, read once when the description is made, so
// that no system object stays open between the settings utility's calls.
struct AdapterFacts {
    DWORD vendorId = 0;
    DWORD deviceId = 0;
    std::string description;
    std::vector<DisplayMode> modes;               // in the order the system reports them
    unsigned long long videoMemoryMegabytes = 0;  // 0: unknown
    bool fullHdr = false;
    // Antialiasing levels usable with a usual back buffer and with a full-HDR one: levels
    // 0..count-1, level n meaning 2^n samples; level 0 (none) always counts.
    DWORD antialiasingLevels = 1;
    DWORD antialiasingLevelsFullHdr = 1;
    DWORD maxAnisotropy = 1;
};
