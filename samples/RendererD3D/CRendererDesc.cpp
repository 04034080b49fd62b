/*
 * Serves the facts moved in at construction. Both enumerations walk the same mode list, where a
 * size recurs with different rates, so each keeps a local list of what it has reported and every
 * call starts afresh.
 */
#include "CRendererDesc.h"

#include <algorithm>
#include <utility>

CRendererDesc::CRendererDesc(AdapterFacts facts) : facts_(std::move(facts)) {}

void CRendererDesc::getDescription(ISafeString* out) {
    out->assign(facts_.description.data(), static_cast<int>(facts_.description.size()));
}

void CRendererDesc::enumResolutions(renderer::IResolutionEnum* each) {
    std::vector<std::pair<DWORD, DWORD>> listed;
    for (const DisplayMode& mode : facts_.modes) {
        const std::pair<DWORD, DWORD> size(mode.width, mode.height);
        // 800x600 at 60, 800x600 at 75 and 1024x768 at 60 make two callbacks, not three.
        if (std::find(listed.begin(), listed.end(), size) != listed.end())
            continue;
        listed.push_back(size);
        if (each->onResolution(mode.width, mode.height))
            return;
    }
}

void CRendererDesc::enumRefreshRates(renderer::IRefreshRateEnum* each, DWORD width, DWORD height) {
    std::vector<DWORD> listed;
    for (const DisplayMode& mode : facts_.modes) {
        // A rate of 0 is passed on like any other.
        if (mode.width != width || mode.height != height ||
            std::find(listed.begin(), listed.end(), mode.refreshRate) != listed.end())
            continue;
        listed.push_back(mode.refreshRate);
        if (each->onRefreshRate(mode.refreshRate))
            return;
    }
}

DWORD CRendererDesc::getAntialiasingLevels(bool fullHdr) {
    return fullHdr ? facts_.antialiasingLevelsFullHdr : facts_.antialiasingLevels;
}
