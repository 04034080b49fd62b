/*
 * Presents the contents of an InfoFile through the launcher's IApplicationInfo interface.
 */
#pragma once

#include "InfoFile.h"
#include "foundation/Implements.h"
#include "launcher/IApplicationInfo.h"

// The names of the game, as "info.xml" gives them.
class CApplicationInfo final : public ImplementsGeneric<CApplicationInfo, IApplicationInfo> {
public:
    // Stores a copy, because createApplicationInfo passes a local InfoFile that ends when it
    // returns.
    explicit CApplicationInfo(const InfoFile& info) : info_(info) {}

    void* cast(unsigned int) override { return nullptr; }
    bool getCompanyName(ISafeStringW* out) override;
    bool getTitle(ISafeStringW* out) override;
    bool getProductName(ISafeStringW* out) override;

private:
    InfoFile info_;
};
