/*
 * Feeds the sizes and rates a test has set to the caller's callbacks, and counts detections and
 * saves while giving them the outcome the test chose.
 */
#include "TestSettingsModel.h"

#include <stdexcept>

void FakeAdapter::enumResolutions(renderer::IResolutionEnum* each) {
    for (const auto& size : sizes)
        each->onResolution(size.first, size.second);
}

void FakeAdapter::enumRefreshRates(renderer::IRefreshRateEnum* each, DWORD width, DWORD height) {
    // A size without an entry gets an empty list here, so nothing is reported.
    for (DWORD rate : rates[{width, height}])
        each->onRefreshRate(rate);
}

bool TestSettingsModel::autoDetect() {
    ++detections;
    settings() = detected;
    return detectionFits;
}

void TestSettingsModel::save() {
    // Counted before the throw, so a failed save counts too.
    ++saves;
    if (!saveFailure.empty())
        throw std::runtime_error(saveFailure);
}
