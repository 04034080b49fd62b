#pragma once

#include <utility>

#include <windows.h>

#include "config/IRendererDesc.h"
#include "config/RecordedAdapter.h"
#include "foundation/Implements.h"

// A renderer description that answers from an adapter's record instead of asking a device: lets
// the profile table be tried against adapters that are not in this machine.
class CRecordedRendererDesc final : public ImplementsGeneric<CRecordedRendererDesc, renderer::IRendererDesc> {
public:
    explicit CRecordedRendererDesc(AdapterRecord record) : facts_(std::move(record)) {}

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
    AdapterRecord facts_;
};
