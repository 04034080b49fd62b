// The automatic settings on any profile table and any adapter. The input is a header for the
// adapter (identifiers, memory, levels, anisotropy, the length of its description), the
// description, then the table's bytes. Besides surviving in bounded time, the outcome must be a
// profile with the highest rate of its size, or exactly the fallback settings.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "config/HardwareProfiles.h"
#include "config/RecordedAdapter.h"

namespace {

const std::size_t kHeaderSize = 10;

std::uint32_t twoBytes(const std::uint8_t* data) {
    return static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8;
}

AdapterRecord adapterFrom(const std::uint8_t* header, std::string description) {
    AdapterRecord facts;
    facts.vendor = twoBytes(header);
    facts.device = twoBytes(header + 2);
    facts.memory = twoBytes(header + 4);
    facts.levels = header[6] & 7;
    facts.levelsFullHdr = header[7] & 7;
    facts.maxAnisotropy = header[8] & 31;
    facts.fullHdr = (header[7] & 8) != 0;
    facts.description = std::move(description);
    facts.modes = {{800, 600, {60, 0, 75, 60}}, {1024, 768, {85}}, {1280, 1024, {}}};
    return facts;
}

bool isFallback(const RendererSettings& s) {
    return s.width == 800 && s.height == 600 && s.refreshRate == 75 && !s.vsync &&
           s.hdrMode == HdrMode::Simple && s.antialiasing == 0 && s.anisotropy == 0 &&
           s.textureQuality == TextureQuality::Low && s.lightmapQuality == LightmapQuality::Low;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeaderSize)
        return 0;
    const std::size_t descriptionSize = std::min<std::size_t>(data[9], size - kHeaderSize);
    const char* rest = reinterpret_cast<const char*>(data + kHeaderSize);
    CRecordedAdapter adapter(adapterFrom(data, std::string(rest, descriptionSize)));
    // The program hands the table on up to its first zero byte.
    const std::string table(rest + descriptionSize, size - kHeaderSize - descriptionSize);

    RendererSettings settings{
        1, 1, 99, true, HdrMode::Full, 9, 9, TextureQuality::High, LightmapQuality::High};
    const std::optional<ProfileChoice> choice = chooseSettings(table.c_str(), adapter, settings);
    if (!choice) {
        if (!isFallback(settings))
            __builtin_trap();
        return 0;
    }
    const std::vector<std::uint32_t> rates = adapter.refreshRates(settings.width, settings.height);
    const std::uint32_t highest = rates.empty() ? 0 : *std::max_element(rates.begin(), rates.end());
    if (settings.refreshRate != highest || settings.textureQuality > TextureQuality::Low ||
        settings.lightmapQuality > LightmapQuality::Low || settings.hdrMode < HdrMode::Off ||
        settings.hdrMode > HdrMode::Full)
        __builtin_trap();
    return 0;
}
