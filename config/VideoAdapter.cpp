/*
 * Builds refresh rate lists and picks the highest rate for a size.
 */
#include "config/VideoAdapter.h"

#include <algorithm>

void addRefreshRate(std::vector<std::uint32_t>& rates, std::uint32_t rate) {
    if (rate != 0 && std::find(rates.begin(), rates.end(), rate) == rates.end())
        rates.push_back(rate);
}

// Reads the size from `settings`, so width and height must be set before the call.
void pickHighestRefreshRate(VideoAdapter& adapter, RendererSettings& settings) {
    const std::vector<std::uint32_t> rates = adapter.refreshRates(settings.width, settings.height);
    settings.refreshRate = rates.empty() ? 0 : *std::max_element(rates.begin(), rates.end());
}
