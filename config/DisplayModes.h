#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <windows.h>

#include "config/IRendererDesc.h"
#include "foundation/Implements.h"

// The utility's side of the renderer's enumerations: callback objects that keep what the
// settings dialog may offer, and the lists they fill.

using Resolutions = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// Keeps sizes of at least 800 x 600 in the order reported, duplicates included.
class CResolutionsEnum final : public Implements<CResolutionsEnum, renderer::IResolutionEnum> {
public:
    explicit CResolutionsEnum(Resolutions& out) : out_(&out) {}
    void* cast(unsigned int typeId) override;
    bool onResolution(DWORD width, DWORD height) override;

private:
    Resolutions* out_;
};

// Keeps rates as addRefreshRate does: other than 0, not yet listed, in the order reported.
class CRatesEnum final : public Implements<CRatesEnum, renderer::IRefreshRateEnum> {
public:
    explicit CRatesEnum(std::vector<std::uint32_t>& out) : out_(&out) {}
    void* cast(unsigned int typeId) override;
    bool onRefreshRate(DWORD rate) override;

private:
    std::vector<std::uint32_t>* out_;
};

// Each clears `out` first.
void fillResolutions(renderer::IRendererDesc& adapter, Resolutions& out);
void fillRefreshRates(renderer::IRendererDesc& adapter, DWORD width, DWORD height,
                      std::vector<std::uint32_t>& out);
