#pragma once

#include <ostream>
#include <string>

#include <windows.h>

#include "DialogControls.h"

// The controls of the settings utility's pages.
namespace video_page {
enum : int {
    kResolution = 1000,
    kAntialiasingText = 1001,
    kTextureQuality = 1002,
    kLightQuality = 1004,
    kRefreshRate = 1009,
    kAntialiasing = 1010,
    kVSync = 1011,
    kAutodetect = 1012,
    kAnisotropyText = 1015,
    kAnisotropy = 1016,
    kHdr = 1022,
};
}  // namespace video_page

namespace sound_page {
enum : int { kLow = 1020, kHigh = 1021 };
}  // namespace sound_page

// What the video page shows, as a player reads it at one glance.
struct VideoPageView {
    std::wstring resolution;  // the selected item's text
    LPARAM refreshRate;       // the selected item's data
    bool vsync;
    int hdr;                  // the selected item, -1 when none
    std::wstring antialiasing;
    std::wstring anisotropy;
    int textureQuality;       // the selected item (0 is "Nízká")
    int lightQuality;

    static VideoPageView of(const DialogControls& page);
};

bool operator==(const VideoPageView& a, const VideoPageView& b);
void PrintTo(const VideoPageView& view, std::ostream* out);
