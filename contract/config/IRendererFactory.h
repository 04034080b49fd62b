#pragma once

// The renderer library's factory, as the settings utility calls it. The slot order is a binary
// contract with renderer libraries built elsewhere: append nothing, move nothing.

#include <windows.h>

#include "../foundation/IGeneric.h"
#include "IRendererDesc.h"

class IRendererFactory : public IGeneric {
public:
    // Slot 3 belongs to the game's own use of the library; the settings utility never calls it.
    virtual void* reservedSlot3() { return nullptr; }  // 3
    // Null on failure. The description outlives the factory; give it back with its release().
    virtual renderer::IRendererDesc* createRendererDesc() = 0;  // 4

protected:
    ~IRendererFactory() {}
};

// The library's one export, "_createFactory@0" in both builds: no arguments, standard call.
typedef IRendererFactory*(__stdcall* CreateRendererFactory)();
