#pragma once

#include "AdapterFacts.h"
#include "config/IRendererDesc.h"
#include "foundation/Implements.h"

// The description handed to the settings utility: answers from facts read once.
// An enumeration callback that returns true has had enough: the enumeration stops there.
class CRendererDesc final : public ImplementsGeneric<CRendererDesc, renderer::IRendererDesc> {
public:
    explicit CRendererDesc(AdapterFacts facts);

    void* cast(unsigned int) override { return nullptr; }
    DWORD getVendorId() override { return facts_.vendorId; }
    DWORD getDeviceId() override { return facts_.deviceId; }
    void getDescription(ISafeString* out) override;
    // Each width x height once, in the order the system first reported it.
    void enumResolutions(renderer::IResolutionEnum* each) override;
    // Each rate of that size once, in report order; none for a size the adapter lacks.
    void enumRefreshRates(renderer::IRefreshRateEnum* each, DWORD width, DWORD height) override;
    unsigned long long getVideoMemory() override { return facts_.videoMemoryMegabytes; }
    bool supportsFullHdr() override { return facts_.fullHdr; }
    DWORD getAntialiasingLevels(bool fullHdr) override;
    DWORD getMaxAnisotropy() override { return facts_.maxAnisotropy; }

private:
    AdapterFacts facts_;
};
