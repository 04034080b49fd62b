#pragma once

#include <string>
#include <utility>
#include <vector>

#include <windows.h>

#include "config/IRendererDesc.h"

// One display size and its refresh rates, in the order a renderer reports them.
struct StoredMode {
    DWORD width = 0;
    DWORD height = 0;
    std::vector<DWORD> rates;
};

// Everything a renderer library tells about a video adapter, kept as plain values.
struct AdapterFacts {
    DWORD vendor = 0;
    DWORD device = 0;
    std::string description;  // 8-bit, as the library hands it out
    unsigned long long memory = 0;
    bool fullHdr = false;
    DWORD levels = 0;         // antialiasing levels without full HDR
    DWORD levelsFullHdr = 0;  // and with it
    DWORD maxAnisotropy = 0;
    std::vector<StoredMode> modes;
};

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
