/*
 * Collects the display modes that the renderer reports one call at a time. Each fill function
 * empties the list, puts a callback object over it on the stack and passes that to the adapter.
 */
#include "config/DisplayModes.h"

#include "config/VideoAdapter.h"

void* CResolutionsEnum::cast(unsigned int typeId) {
    return typeId == renderer::TYPEID_IResolutionEnum ? static_cast<IResolutionEnum*>(this) : nullptr;
}

bool CResolutionsEnum::onResolution(DWORD width, DWORD height) {
    // Both sides must reach their minimum: 1024 x 576 is dropped for its height.
    if (width >= 800 && height >= 600)
        out_->emplace_back(width, height);
    return false;
}

void* CRatesEnum::cast(unsigned int typeId) {
    return typeId == renderer::TYPEID_IRefreshRateEnum ? static_cast<IRefreshRateEnum*>(this) : nullptr;
}

bool CRatesEnum::onRefreshRate(DWORD rate) {
    addRefreshRate(*out_, rate);
    return false;
}

void fillResolutions(renderer::IRendererDesc& adapter, Resolutions& out) {
    out.clear();
    CResolutionsEnum each(out);
    adapter.enumResolutions(&each);
}

void fillRefreshRates(renderer::IRendererDesc& adapter, DWORD width, DWORD height,
                      std::vector<std::uint32_t>& out) {
    out.clear();
    CRatesEnum each(out);
    adapter.enumRefreshRates(&each, width, height);
}
