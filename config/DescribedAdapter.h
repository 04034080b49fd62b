#pragma once

#include "config/IRendererDesc.h"
#include "config/VideoAdapter.h"

// The adapter as the renderer library describes it, asked call by call as the automatic
// settings need it.
class CDescribedAdapter final : public VideoAdapter {
public:
    explicit CDescribedAdapter(renderer::IRendererDesc& desc) : desc_(&desc) {}

    std::uint32_t vendorId() override { return desc_->getVendorId(); }
    std::uint32_t deviceId() override { return desc_->getDeviceId(); }
    std::string description() override;
    std::uint64_t videoMemory() override { return desc_->getVideoMemory(); }
    std::uint32_t antialiasingLevels(bool fullHdr) override;
    std::uint32_t maxAnisotropy() override { return desc_->getMaxAnisotropy(); }
    std::vector<std::uint32_t> refreshRates(std::uint32_t width, std::uint32_t height) override;

private:
    renderer::IRendererDesc* desc_;
};
