#pragma once

#include <cstdint>

// The renderer settings of "rcfg.xml". Members start at the defaults, which are the lowest
// quality; hardware profiles are applied over this starting point.
struct RendererSettings {
    std::uint32_t width = 800;
    std::uint32_t height = 600;
    std::uint32_t refreshRate = 0;  // 0: the adapter's own default rate
    bool vsync = false;
    int hdrMode = 0;            // 0 off, 1 simple, 2 full
    std::uint32_t antialiasing = 0;     // level n: 0 off, else 2^n samples
    std::uint32_t anisotropy = 0;       // 0 off, else 2, 4, 8, 16 ...
    std::uint32_t textureQuality = 1;   // 0 high, 1 low
    std::uint32_t lightmapQuality = 2;  // 0 high, 1 medium, 2 low
};
