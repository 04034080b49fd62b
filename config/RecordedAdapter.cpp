/*
 * Answers from the record the adapter questions that take more than returning one field.
 */
#include "config/RecordedAdapter.h"

std::uint32_t CRecordedAdapter::antialiasingLevels(bool fullHdr) {
    return fullHdr ? facts_.levelsFullHdr : facts_.levels;
}

std::vector<std::uint32_t> CRecordedAdapter::refreshRates(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint32_t> rates;
    // Several modes may share one size; their rates merge into one list in recorded order.
    for (const RecordedMode& mode : facts_.modes) {
        if (mode.width != width || mode.height != height)
            continue;
        for (const std::uint32_t rate : mode.rates)
            addRefreshRate(rates, rate);
    }
    return rates;
}
