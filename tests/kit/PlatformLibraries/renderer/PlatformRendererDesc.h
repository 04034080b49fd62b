#pragma once

#include "config/IRendererDesc.h"
#include "foundation/Implements.h"

// A fixed adapter: vendor 4098, device 0x7A51, "Platform ABI Adapter", 512 MB, full HDR with
// 2 antialiasing levels (4 without), 8X filtering, and the display sizes 800x600 (60 Hz),
// 1024x768 (60, 75 Hz) and 1280x1024 (60, 75, 85 Hz).
class PlatformRendererDesc final : public ImplementsGeneric<PlatformRendererDesc, renderer::IRendererDesc> {
public:
    ~PlatformRendererDesc();

    void* cast(unsigned int) override { return nullptr; }
    DWORD getVendorId() override { return 4098; }
    DWORD getDeviceId() override { return 0x7A51; }
    void getDescription(ISafeString* out) override;
    // Each enumeration records the sizes or rates it reported, and "bad callback" when the
    // utility's callback object does not answer its own type, or asks to stop.
    void enumResolutions(renderer::IResolutionEnum* each) override;
    void enumRefreshRates(renderer::IRefreshRateEnum* each, DWORD width, DWORD height) override;
    unsigned long long getVideoMemory() override { return 512; }
    bool supportsFullHdr() override { return true; }
    DWORD getAntialiasingLevels(bool fullHdr) override { return fullHdr ? 2 : 4; }
    DWORD getMaxAnisotropy() override { return 8; }
};
