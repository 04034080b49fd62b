#include "UtilityPages.h"

#include "foundation/Utf8.h"

VideoPageView VideoPageView::of(const DialogControls& page) {
    const ComboState resolutions = page.combo(video_page::kResolution);
    const ComboState rates = page.combo(video_page::kRefreshRate);
    VideoPageView view;
    view.resolution = resolutions.selection < 0 ? L"" : resolutions.items[resolutions.selection].text;
    view.refreshRate = rates.selection < 0 ? -1 : rates.items[rates.selection].data;
    view.vsync = page.checked(video_page::kVSync);
    view.hdr = page.combo(video_page::kHdr).selection;
    view.antialiasing = page.text(video_page::kAntialiasingText);
    view.anisotropy = page.text(video_page::kAnisotropyText);
    view.textureQuality = page.combo(video_page::kTextureQuality).selection;
    view.lightQuality = page.combo(video_page::kLightQuality).selection;
    return view;
}

bool operator==(const VideoPageView& a, const VideoPageView& b) {
    return a.resolution == b.resolution && a.refreshRate == b.refreshRate && a.vsync == b.vsync &&
           a.hdr == b.hdr && a.antialiasing == b.antialiasing && a.anisotropy == b.anisotropy &&
           a.textureQuality == b.textureQuality && a.lightQuality == b.lightQuality;
}

void PrintTo(const VideoPageView& view, std::ostream* out) {
    *out << "{" << toUtf8(view.resolution) << " rate " << view.refreshRate << " vsync "
         << view.vsync << " hdr " << view.hdr << " aa " << toUtf8(view.antialiasing)
         << " aniso " << toUtf8(view.anisotropy) << " texture " << view.textureQuality
         << " light " << view.lightQuality << "}";
}
