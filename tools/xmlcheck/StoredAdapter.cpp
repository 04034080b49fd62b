/*
 * Answers the renderer description's questions from facts_, which the constructor filled and these
 * methods only read. Plain values are returned as stored; resolutions and refresh rates are pushed
 * to a callback in stored order.
 */
#include "tools/xmlcheck/StoredAdapter.h"

void* CStoredAdapter::cast(unsigned int) {
    // The description has no type identifier of its own: it is only ever reached through the
    // renderer factory.
    return nullptr;
}

DWORD CStoredAdapter::getVendorId() {
    return facts_.vendor;
}

DWORD CStoredAdapter::getDeviceId() {
    return facts_.device;
}

void CStoredAdapter::getDescription(ISafeString* out) {
    out->assign(facts_.description.data(), static_cast<int>(facts_.description.size()));
}

void CStoredAdapter::enumResolutions(renderer::IResolutionEnum* each) {
    for (const StoredMode& mode : facts_.modes) {
        // A true answer ends the enumeration, so later modes are not offered.
        if (each->onResolution(mode.width, mode.height))
            return;
    }
}

void CStoredAdapter::enumRefreshRates(renderer::IRefreshRateEnum* each, DWORD width, DWORD height) {
    for (const StoredMode& mode : facts_.modes) {
        // Width and height must both match exactly; there is no search for a nearby size.
        if (mode.width != width || mode.height != height)
            continue;
        for (const std::uint32_t rate : mode.rates) {
            // The return leaves both loops, so rates of a later mode with the same size are
            // skipped too.
            if (each->onRefreshRate(rate))
                return;
        }
    }
}

unsigned long long CStoredAdapter::getVideoMemory() {
    return facts_.memory;
}

bool CStoredAdapter::supportsFullHdr() {
    return facts_.fullHdr;
}

DWORD CStoredAdapter::getAntialiasingLevels(bool fullHdr) {
    return fullHdr ? facts_.levelsFullHdr : facts_.levels;
}

DWORD CStoredAdapter::getMaxAnisotropy() {
    return facts_.maxAnisotropy;
}
