#pragma once

#include <string>

#include "foundation/Implements.h"
#include "launcher/IApplicationInfo.h"

// The names from "info.xml", which for this module holds lines "company=", "product=" and
// "title=" (UTF-8).
class OutsideInfo final : public ImplementsGeneric<OutsideInfo, IApplicationInfo> {
public:
    // False when the file cannot be read or lacks a name.
    bool read(const wchar_t* path);

    void* cast(unsigned int) override { return nullptr; }
    bool getCompanyName(ISafeStringW* out) override { return give(company_, out); }
    bool getTitle(ISafeStringW* out) override { return give(title_, out); }
    bool getProductName(ISafeStringW* out) override { return give(product_, out); }

    const std::wstring& company() const { return company_; }
    const std::wstring& product() const { return product_; }

private:
    static bool give(const std::wstring& name, ISafeStringW* out);

    std::wstring company_;
    std::wstring product_;
    std::wstring title_;
};
