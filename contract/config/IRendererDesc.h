#pragma once

// The renderer library's description of the video adapter, as the settings utility calls it.
// Slot orders and type identifiers are a binary contract with renderer libraries built
// elsewhere: append nothing, move nothing. This header and the ones it includes are all a
// renderer author needs.

#include <windows.h>

#include "../foundation/IBase.h"
#include "../foundation/IGeneric.h"
#include "../foundation/SafeString.h"
#include "../foundation/TypeIds.h"

namespace renderer {

// The enumerations' type identifiers (foundation/TypeIds.h), by the names renderer code uses.
using ::TYPEID_IRefreshRateEnum;
using ::TYPEID_IResolutionEnum;

// Called once per display size. The object lives only during the enumeration call: the
// library neither keeps nor deletes it.
class IResolutionEnum : public IBase {
public:
    virtual bool onResolution(DWORD width, DWORD height) = 0;  // 2

protected:
    ~IResolutionEnum() {}
};

// Called once per refresh rate of one display size; same lifetime as IResolutionEnum.
class IRefreshRateEnum : public IBase {
public:
    virtual bool onRefreshRate(DWORD rate) = 0;  // 2

protected:
    ~IRefreshRateEnum() {}
};

class IRendererDesc : public IGeneric {
public:
    // Adapter identifiers, matched with "Vendor" and "Model" of the hardware profiles.
    virtual DWORD getVendorId() = 0;  // 3
    virtual DWORD getDeviceId() = 0;  // 4
    // The adapter's 8-bit description, through `out`'s assign or assignText.
    virtual void getDescription(ISafeString* out) = 0;                                     // 5
    virtual void enumResolutions(IResolutionEnum* each) = 0;                               // 6
    virtual void enumRefreshRates(IRefreshRateEnum* each, DWORD width, DWORD height) = 0;  // 7
    // In the unit of the profiles' "size" numbers (megabytes for our libraries); 0: unknown.
    virtual unsigned long long getVideoMemory() = 0;        // 8
    virtual bool supportsFullHdr() = 0;                     // 9
    virtual DWORD getAntialiasingLevels(bool fullHdr) = 0;  // 10
    virtual DWORD getMaxAnisotropy() = 0;                   // 11

protected:
    ~IRendererDesc() {}
};

}  // namespace renderer
