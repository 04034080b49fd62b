/*
 * Converts between the numbers of settings and positions in the video page's lists. HDR numbers
 * serve as positions directly, while quality numbers run the other way and are subtracted from the
 * lowest level's number.
 */
#include "config/QualityItems.h"

namespace {

// Items from the lowest quality (numbered `lowest`) up to the highest (numbered 0).
int itemOf(std::uint32_t level, std::uint32_t lowest) {
    // With lowest 2, level 0 gives item 2 and level 2 gives item 0. A level of 7 would wrap in the
    // unsigned subtraction, so it is caught first.
    return level > lowest ? static_cast<int>(lowest) : static_cast<int>(lowest - level);
}

// The same subtraction undoes itemOf for items 0 to `lowest`.
std::uint32_t levelOf(int item, std::uint32_t lowest) { return lowest - static_cast<std::uint32_t>(item); }

}  // namespace

int hdrItem(HdrMode mode) {
    const int item = numberOf(mode);
    return item >= numberOf(HdrMode::Off) && item <= numberOf(HdrMode::Full) ? item : -1;
}

HdrMode hdrModeOfItem(int item) { return static_cast<HdrMode>(item); }

int textureQualityItem(TextureQuality quality) {
    return itemOf(numberOf(quality), numberOf(TextureQuality::Low));
}

TextureQuality textureQualityOfItem(int item) {
    return static_cast<TextureQuality>(levelOf(item, numberOf(TextureQuality::Low)));
}

int lightmapQualityItem(LightmapQuality quality) {
    return itemOf(numberOf(quality), numberOf(LightmapQuality::Low));
}

LightmapQuality lightmapQualityOfItem(int item) {
    return static_cast<LightmapQuality>(levelOf(item, numberOf(LightmapQuality::Low)));
}
