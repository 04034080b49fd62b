/*
 * Passes adapter questions on to the renderer library's description and returns its answers as
 * standard strings and vectors.
 */
#include "config/RendererDescAdapter.h"

#include "config/DisplayModes.h"
#include "foundation/CSafeString.h"

std::string CRendererDescAdapter::description() {
    std::string bytes;
    // getDescription delivers its text through a string interface; `out` wraps `bytes`, which the
    // caller receives.
    CSafeString out(bytes);
    desc_->getDescription(&out);
    return bytes;
}

std::uint32_t CRendererDescAdapter::antialiasingLevels(bool fullHdr) {
    return desc_->getAntialiasingLevels(fullHdr);
}

std::vector<std::uint32_t> CRendererDescAdapter::refreshRates(std::uint32_t width,
                                                              std::uint32_t height) {
    std::vector<std::uint32_t> rates;
    fillRefreshRates(*desc_, width, height, rates);
    return rates;
}
