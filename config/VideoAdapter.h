#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/RendererSettings.h"

// What the automatic settings ask about a video adapter, whoever answers: the renderer
// library in the program (CDescribedAdapter), a record in the tools and the fuzz targets
// (CRecordedAdapter).
class VideoAdapter {
public:
    virtual std::uint32_t vendorId() = 0;
    virtual std::uint32_t deviceId() = 0;
    // 8-bit, as the renderer library hands it out.
    virtual std::string description() = 0;
    // 0: unknown.
    virtual std::uint64_t videoMemory() = 0;
    virtual std::uint32_t antialiasingLevels(bool fullHdr) = 0;
    virtual std::uint32_t maxAnisotropy() = 0;
    // The rates of one size other than 0, each once, in the order reported.
    virtual std::vector<std::uint32_t> refreshRates(std::uint32_t width, std::uint32_t height) = 0;

protected:
    ~VideoAdapter() = default;
};

// Adds `rate` to `rates` as refreshRates lists them: not 0, not yet listed.
void addRefreshRate(std::vector<std::uint32_t>& rates, std::uint32_t rate);

// `refreshRate` becomes the highest rate of the chosen size, or 0 when it has none.
void pickHighestRefreshRate(VideoAdapter& adapter, RendererSettings& settings);
