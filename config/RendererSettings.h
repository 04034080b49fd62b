#pragma once

#include <windows.h>

// The renderer settings of "rcfg.xml". Members start at the defaults, which are the lowest
// quality; hardware profiles are applied over this starting point.
struct RendererSettings {
    DWORD width = 800;
    DWORD height = 600;
    DWORD refreshRate = 0;  // 0: the adapter's own default rate
    bool vsync = false;
    int hdrMode = 0;            // 0 off, 1 simple, 2 full
    DWORD antialiasing = 0;     // level n: 0 off, else 2^n samples
    DWORD anisotropy = 0;       // 0 off, else 2, 4, 8, 16 ...
    DWORD textureQuality = 1;   // 0 high, 1 low
    DWORD lightmapQuality = 2;  // 0 high, 1 medium, 2 low
};
