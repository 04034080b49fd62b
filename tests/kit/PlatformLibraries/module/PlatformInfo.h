#pragma once

#include "BoundedText.h"
#include "launcher/IApplicationInfo.h"

// The names from "info.xml", which for this module holds three lines (UTF-8): company,
// product and title.
class PlatformInfo final : public IApplicationInfo {
public:
    ~PlatformInfo();
    // False when the file cannot be read or lacks a line.
    bool read(const wchar_t* path);

    void* cast(unsigned int) override { return nullptr; }
    void release() override { delete this; }
    bool getCompanyName(ISafeStringW* out) override { return give(company_, out); }
    bool getTitle(ISafeStringW* out) override { return give(title_, out); }
    bool getProductName(ISafeStringW* out) override { return give(product_, out); }

private:
    static bool give(const WideText& name, ISafeStringW* out);

    WideText company_;
    WideText product_;
    WideText title_;
};
