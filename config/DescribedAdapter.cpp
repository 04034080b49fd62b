/*
 * Answers the automatic settings' questions from the renderer library's description, turning
 * strings and refresh rates that the library hands over through objects into plain return values.
 */
#include "config/DescribedAdapter.h"

#include "config/DisplayModes.h"
#include "foundation/CSafeString.h"

std::string CDescribedAdapter::description() {
    std::string bytes;
    CSafeString out(bytes);
    desc_->getDescription(&out);
    return bytes;
}

std::uint32_t CDescribedAdapter::antialiasingLevels(bool fullHdr) {
    return desc_->getAntialiasingLevels(fullHdr);
}

std::vector<std::uint32_t> CDescribedAdapter::refreshRates(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint32_t> rates;
    fillRefreshRates(*desc_, width, height, rates);
    return rates;
}
