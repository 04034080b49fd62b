#pragma once

#include <ostream>
#include <string>

#include <windows.h>

#include "support/DialogControls.h"
// The ids of the pages' controls, as the utility names them.
#include "config/resource.h"

// What the video page shows, as a player reads it at one glance.
struct VideoPageView {
    std::wstring resolution;  // the selected item's text
    LPARAM refreshRate;       // the selected item's data
    bool vsync;
    int hdr;  // the selected item, -1 when none
    std::wstring antialiasing;
    std::wstring anisotropy;
    int textureQuality;  // the selected item (0 is "Nízká")
    int lightQuality;

    static VideoPageView of(const DialogControls& page);
};

bool operator==(const VideoPageView& a, const VideoPageView& b);
void PrintTo(const VideoPageView& view, std::ostream* out);
