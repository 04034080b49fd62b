/*
 * Serves the renderer description interface from the record in facts_, which is only read here.
 * Single facts are returned directly, while modes and rates go one at a time, in recorded order,
 * to the caller's callback.
 */
#include "tools/xmlcheck/RecordedRendererDesc.h"

void* CRecordedRendererDesc::cast(unsigned int) {
    // The description has no type identifier of its own: it is only ever reached through the
    // renderer factory.
    return nullptr;
}

DWORD CRecordedRendererDesc::getVendorId() { return facts_.vendor; }

DWORD CRecordedRendererDesc::getDeviceId() { return facts_.device; }

void CRecordedRendererDesc::getDescription(ISafeString* out) {
    out->assign(facts_.description.data(), static_cast<int>(facts_.description.size()));
}

void CRecordedRendererDesc::enumResolutions(renderer::IResolutionEnum* each) {
    // Modes are not merged: two entries of the same size are both reported.
    for (const RecordedMode& mode : facts_.modes) {
        if (each->onResolution(mode.width, mode.height))
            return;
    }
}

void CRecordedRendererDesc::enumRefreshRates(renderer::IRefreshRateEnum* each, DWORD width, DWORD height) {
    // Goes through all modes, so entries that share a size each contribute their rates. A size
    // that isn't recorded leads to no callback at all.
    for (const RecordedMode& mode : facts_.modes) {
        if (mode.width != width || mode.height != height)
            continue;
        for (const std::uint32_t rate : mode.rates) {
            if (each->onRefreshRate(rate))
                return;
        }
    }
}

unsigned long long CRecordedRendererDesc::getVideoMemory() { return facts_.memory; }

bool CRecordedRendererDesc::supportsFullHdr() { return facts_.fullHdr; }

DWORD CRecordedRendererDesc::getAntialiasingLevels(bool fullHdr) {
    return fullHdr ? facts_.levelsFullHdr : facts_.levels;
}

DWORD CRecordedRendererDesc::getMaxAnisotropy() { return facts_.maxAnisotropy; }
