#pragma once

#include <utility>

#include <windows.h>

#include "config/FactsAdapter.h"
#include "config/IRendererDesc.h"
#include "foundation/Implements.h"

// A renderer description that answers from stored facts instead of asking a device: lets the
// profile table be tried against adapters that are not in this machine.
class CStoredAdapter final : public ImplementsGeneric<CStoredAdapter, renderer::IRendererDesc> {
public:
    explicit CStoredAdapter(AdapterFacts facts) : facts_(std::move(facts)) {}

    void* cast(unsigned int typeId) override;
    DWORD getVendorId() override;
    DWORD getDeviceId() override;
    void getDescription(ISafeString* out) override;
    // Both enumerations stop early when a callback answers true.
    void enumResolutions(renderer::IResolutionEnum* each) override;
    void enumRefreshRates(renderer::IRefreshRateEnum* each, DWORD width, DWORD height) override;
    unsigned long long getVideoMemory() override;
    bool supportsFullHdr() override;
    DWORD getAntialiasingLevels(bool fullHdr) override;
    DWORD getMaxAnisotropy() override;

private:
    AdapterFacts facts_;
};
