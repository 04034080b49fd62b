#include "config/DisplayModes.h"

#include <algorithm>

void* CResolutionsEnum::cast(unsigned int typeId) {
    return typeId == renderer::TYPEID_IResolutionEnum ? static_cast<IResolutionEnum*>(this)
                                                      : nullptr;
}

bool CResolutionsEnum::onResolution(DWORD width, DWORD height) {
    if (width >= 800 && height >= 600)
        out_->emplace_back(width, height);
    return false;
}

void* CRatesEnum::cast(unsigned int typeId) {
    return typeId == renderer::TYPEID_IRefreshRateEnum ? static_cast<IRefreshRateEnum*>(this)
                                                       : nullptr;
}

bool CRatesEnum::onRefreshRate(DWORD rate) {
    if (rate != 0 && std::find(out_->begin(), out_->end(), rate) == out_->end())
        out_->push_back(rate);
    return false;
}

void fillResolutions(renderer::IRendererDesc& adapter, Resolutions& out) {
    out.clear();
    CResolutionsEnum each(out);
    adapter.enumResolutions(&each);
}

void fillRefreshRates(renderer::IRendererDesc& adapter, DWORD width, DWORD height,
                      std::vector<DWORD>& out) {
    out.clear();
    CRatesEnum each(out);
    adapter.enumRefreshRates(&each, width, height);
}

void pickHighestRefreshRate(renderer::IRendererDesc& adapter, RendererSettings& settings) {
    std::vector<DWORD> rates;
    fillRefreshRates(adapter, settings.width, settings.height, rates);
    settings.refreshRate = rates.empty() ? 0 : *std::max_element(rates.begin(), rates.end());
}
