#pragma once

#include "config/IRendererFactory.h"
#include "foundation/Implements.h"

class CRendererFactory final : public ImplementsGeneric<CRendererFactory, IRendererFactory> {
public:
    void* cast(unsigned int) override { return nullptr; }
    // Describes the adapter through Direct3D 9 where the system has it, else through the
    // window system's display settings. Null when even that fails.
    renderer::IRendererDesc* createRendererDesc() override;
};
