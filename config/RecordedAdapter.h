#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "config/VideoAdapter.h"

// One display size and its refresh rates, in the order a renderer reports them.
struct RecordedMode {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint32_t> rates;
};

// Everything a renderer library tells about a video adapter, recorded as plain values (an
// adapter file of the tools, a fuzz input).
struct AdapterRecord {
    std::uint32_t vendor = 0;
    std::uint32_t device = 0;
    std::string description;  // 8-bit, as the library hands it out
    std::uint64_t memory = 0;
    bool fullHdr = false;
    std::uint32_t levels = 0;         // antialiasing levels without full HDR
    std::uint32_t levelsFullHdr = 0;  // and with it
    std::uint32_t maxAnisotropy = 0;
    std::vector<RecordedMode> modes;
};

// An adapter that answers from its record: lets the profile table be tried against adapters
// that are not in this machine.
class CRecordedAdapter final : public VideoAdapter {
public:
    explicit CRecordedAdapter(AdapterRecord record) : facts_(std::move(record)) {}

    std::uint32_t vendorId() override { return facts_.vendor; }
    std::uint32_t deviceId() override { return facts_.device; }
    std::string description() override { return facts_.description; }
    std::uint64_t videoMemory() override { return facts_.memory; }
    std::uint32_t antialiasingLevels(bool fullHdr) override;
    std::uint32_t maxAnisotropy() override { return facts_.maxAnisotropy; }
    std::vector<std::uint32_t> refreshRates(std::uint32_t width, std::uint32_t height) override;

private:
    AdapterRecord facts_;
};
