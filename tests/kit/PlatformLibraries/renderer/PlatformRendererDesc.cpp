/*
 * Describes a fixed display adapter and reports its sizes and refresh rates through the caller's
 * callback objects. Both enumerations walk the same table, check the callback's type identity
 * first, and write a single record line at the end, with any complaint placed where it arose.
 */
#include "PlatformRendererDesc.h"

#include "Record.h"

namespace {

// Only the first rateCount entries of rates are valid; the zeros after them are padding and are
// not reported.
struct DisplaySize {
    DWORD width;
    DWORD height;
    DWORD rates[3];
    int rateCount;
};

const DisplaySize kSizes[] = {
    {800, 600, {60, 0, 0}, 1},
    {1024, 768, {60, 75, 0}, 2},
    {1280, 1024, {60, 75, 85}, 3},
};

// The callback object answers its own type identifier with itself and no other.
bool answersOnly(IBase* callback, unsigned int own, unsigned int other) {
    // Identifier 0 has to be refused too, which catches a cast() that answers whatever it is
    // asked.
    return callback->cast(own) == callback && callback->cast(other) == nullptr &&
           callback->cast(0) == nullptr;
}

}  // namespace

PlatformRendererDesc::~PlatformRendererDesc() { record(WideText(L"destroy desc")); }

void PlatformRendererDesc::getDescription(ISafeString* out) {
    static const char kDescription[] = "Platform ABI Adapter";
    out->assign(kDescription, static_cast<int>(sizeof kDescription) - 1);
}

void PlatformRendererDesc::enumResolutions(renderer::IResolutionEnum* each) {
    WideText seen(L"enumResolutions");
    if (!answersOnly(each, renderer::TYPEID_IResolutionEnum, renderer::TYPEID_IRefreshRateEnum))
        seen << L" bad callback";
    for (const DisplaySize& size : kSizes) {
        seen << L" " << static_cast<int>(size.width) << L"x" << static_cast<int>(size.height);
        // A true answer asks to stop; it is noted, and the remaining sizes are still reported.
        if (each->onResolution(size.width, size.height))
            seen << L" bad callback";
    }
    record(seen);
}

void PlatformRendererDesc::enumRefreshRates(renderer::IRefreshRateEnum* each, DWORD width, DWORD height) {
    WideText seen(L"enumRefreshRates ");
    seen << static_cast<int>(width) << L"x" << static_cast<int>(height);
    if (!answersOnly(each, renderer::TYPEID_IRefreshRateEnum, renderer::TYPEID_IResolutionEnum))
        seen << L" bad callback";
    // 1024x768 reports 60 and 75 and records "enumRefreshRates 1024x768 60 75"; a size not in the
    // table makes no onRefreshRate call and records the size alone.
    for (const DisplaySize& size : kSizes) {
        if (size.width != width || size.height != height)
            continue;
        for (int index = 0; index < size.rateCount; ++index) {
            seen << L" " << static_cast<int>(size.rates[index]);
            if (each->onRefreshRate(size.rates[index]))
                seen << L" bad callback";
        }
    }
    record(seen);
}
