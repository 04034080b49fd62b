#pragma once

#include "config/IRendererFactory.h"
#include "foundation/Implements.h"

// The renderer library's factory, on the kit's Implements helpers, which leave slot 1 to the
// platform compiler.
class PlatformRendererFactory final : public ImplementsGeneric<PlatformRendererFactory, IRendererFactory> {
public:
    ~PlatformRendererFactory();

    void* cast(unsigned int) override { return nullptr; }
    renderer::IRendererDesc* createRendererDesc() override;
};
