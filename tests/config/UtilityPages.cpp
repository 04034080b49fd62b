/*
 * Reads the video page's controls into one plain value, so a test can compare the whole page in a
 * single EXPECT_EQ. When that fails, gtest finds PrintTo by argument-dependent lookup and prints
 * the fields in place of raw bytes.
 */
#include "UtilityPages.h"

#include "foundation/Utf8.h"

VideoPageView VideoPageView::of(const DialogControls& page) {
    const ComboState resolutions = page.combo(IDC_RESOLUTION);
    const ComboState rates = page.combo(IDC_REFRESH_RATE);
    VideoPageView view;
    // A selection below 0 can't index the items, so it becomes an empty text here and rate -1
    // below. The -1 keeps "nothing selected" apart from the default rate, whose item data is 0.
    view.resolution = resolutions.selection < 0 ? L"" : resolutions.items[resolutions.selection].text;
    view.refreshRate = rates.selection < 0 ? -1 : rates.items[rates.selection].data;
    view.vsync = page.checked(IDC_VSYNC);
    view.hdr = page.combo(IDC_HDR).selection;
    view.antialiasing = page.text(IDC_ANTIALIASING);
    view.anisotropy = page.text(IDC_ANISOTROPY);
    view.textureQuality = page.combo(IDC_TEXTURE_QUALITY).selection;
    view.lightQuality = page.combo(IDC_LIGHT_QUALITY).selection;
    return view;
}

bool operator==(const VideoPageView& a, const VideoPageView& b) {
    return a.resolution == b.resolution && a.refreshRate == b.refreshRate && a.vsync == b.vsync &&
           a.hdr == b.hdr && a.antialiasing == b.antialiasing && a.anisotropy == b.anisotropy &&
           a.textureQuality == b.textureQuality && a.lightQuality == b.lightQuality;
}

void PrintTo(const VideoPageView& view, std::ostream* out) {
    *out << "{" << toUtf8(view.resolution) << " rate " << view.refreshRate << " vsync " << view.vsync
         << " hdr " << view.hdr << " aa " << toUtf8(view.antialiasing) << " aniso " << toUtf8(view.anisotropy)
         << " texture " << view.textureQuality << " light " << view.lightQuality << "}";
}
