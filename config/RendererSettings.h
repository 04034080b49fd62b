#pragma once

#include <cstdint>
#include <type_traits>

// The HDR modes, numbered as the video page's list and the tools number them. "rcfg.xml" holds
// no "HDR" for Off, "HDR" with simple="1" for Simple and "HDR" alone for Full.
enum class HdrMode : int { Off = 0, Simple = 1, Full = 2 };
// The quality levels, numbered as "rcfg.xml" numbers them. A level read from a file may lie out
// of range; it is kept as read.
enum class TextureQuality : std::uint32_t { High = 0, Low = 1 };
enum class LightmapQuality : std::uint32_t { High = 0, Medium = 1, Low = 2 };

// The number of a mode or level, as files, the tools and test output write it.
template <class Setting>
constexpr std::underlying_type_t<Setting> numberOf(Setting setting) {
    return static_cast<std::underlying_type_t<Setting>>(setting);
}

// The renderer settings of "rcfg.xml". Members start at the defaults, which are the lowest
// quality; hardware profiles are applied over this starting point.
struct RendererSettings {
    std::uint32_t width = 800;
    std::uint32_t height = 600;
    std::uint32_t refreshRate = 0;  // 0: the adapter's own default rate
    bool vsync = false;
    HdrMode hdrMode = HdrMode::Off;
    std::uint32_t antialiasing = 0;  // level n: 0 off, else 2^n samples
    std::uint32_t anisotropy = 0;    // 0 off, else 2, 4, 8, 16 ...
    TextureQuality textureQuality = TextureQuality::Low;
    LightmapQuality lightmapQuality = LightmapQuality::Low;
};
