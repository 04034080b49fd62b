#pragma once

// What the game module says about the game. Slot order is a binary contract: append nothing,
// move nothing.

#include "../foundation/IGeneric.h"
#include "../foundation/SafeString.h"

class IApplicationInfo : public IGeneric {
public:
    // Each fills `out`; the launcher ignores the results. Company and product name the registry
    // key and the folders; the title captions the window and the launcher's messages.
    virtual bool getCompanyName(ISafeStringW* out) = 0;  // 3
    virtual bool getTitle(ISafeStringW* out) = 0;        // 4
    virtual bool getProductName(ISafeStringW* out) = 0;  // 5

protected:
    ~IApplicationInfo() {}
};
