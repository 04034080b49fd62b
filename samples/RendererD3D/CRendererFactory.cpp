/*
 * Gathers the adapter's facts and wraps them in a description; the display settings are read only
 * when the Direct3D 9 read returns false.
 */
#include "CRendererFactory.h"

#include <exception>
#include <utility>

#include "CRendererDesc.h"
#include "Direct3D9Adapter.h"
#include "DisplaySettingsAdapter.h"

renderer::IRendererDesc* CRendererFactory::createRendererDesc() {
    // No exception may cross into the caller's module.
    try {
        AdapterFacts facts;
        if (!readDirect3D9Adapter(facts))
            readDisplaySettingsAdapter(facts);
        return new CRendererDesc(std::move(facts));
    } catch (const std::exception&) {
        return nullptr;
    }
}
