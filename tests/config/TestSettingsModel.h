#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <windows.h>

#include "config/SettingsModel.h"
#include "foundation/Implements.h"

// A video adapter whose answers a test sets.
class FakeAdapter final : public ImplementsGeneric<FakeAdapter, renderer::IRendererDesc> {
public:
    void* cast(unsigned int) override { return nullptr; }
    DWORD getVendorId() override { return 0; }
    DWORD getDeviceId() override { return 0; }
    void getDescription(ISafeString* out) override { out->assignText(""); }
    // Reports `sizes` in order.
    void enumResolutions(renderer::IResolutionEnum* each) override;
    // Reports the rates of the size, in order.
    void enumRefreshRates(renderer::IRefreshRateEnum* each, DWORD width, DWORD height) override;
    unsigned long long getVideoMemory() override { return 0; }
    bool supportsFullHdr() override { return fullHdr; }
    DWORD getAntialiasingLevels(bool withFullHdr) override {
        return withFullHdr ? levelsWithFullHdr : levels;
    }
    DWORD getMaxAnisotropy() override { return maxAnisotropy; }

    std::vector<std::pair<DWORD, DWORD>> sizes;
    std::map<std::pair<DWORD, DWORD>, std::vector<DWORD>> rates;
    bool fullHdr = true;
    DWORD levels = 5;
    DWORD levelsWithFullHdr = 5;
    DWORD maxAnisotropy = 16;
};

// The settings model of the dialog's tests: the lists through the program's own filters, and
// automatic settings that apply `detected` and answer `detectionFits`.
class TestSettingsModel final : public SettingsModel {
public:
    // The fake adapter is there from the start.
    void describeAdapter() override {}
    void fillResolutions(Resolutions& out) override { ::fillResolutions(fake, out); }
    void fillRefreshRates(DWORD width, DWORD height, std::vector<std::uint32_t>& out) override {
        ::fillRefreshRates(fake, width, height, out);
    }
    bool autoDetect() override;
    renderer::IRendererDesc& adapter() override { return fake; }
    // Counts the saves; fails with `saveFailure` unless it is empty.
    void save() override;

    FakeAdapter fake;
    RendererSettings detected;
    bool detectionFits = true;
    int detections = 0;
    int saves = 0;
    std::string saveFailure;
};
