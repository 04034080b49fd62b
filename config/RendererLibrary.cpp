/*
 * Brings up the renderer library in steps that each need the one before: load it, find the factory
 * function, make the factory and, on request, obtain the description.
 */
#include "config/RendererLibrary.h"

#include <stdexcept>

CRendererLibrary::CRendererLibrary(const std::wstring& exeFolder)
    : library_(loadProgramLibrary(exeFolder, kRendererLibrary)) {
    if (!library_)
        throw std::runtime_error("Can't load renderer library");
    const auto createFactory = factoryEntry<CreateRendererFactory>(library_.get());
    if (createFactory == nullptr)
        throw std::runtime_error("Factory function not found in renderer library");
    factory_.reset(createFactory());
    if (!factory_)
        throw std::runtime_error("Can't create renderer factory");
}

// Uses the factory, so it must run before releaseFactory(); adapter() in turn needs the
// description made here.
void CRendererLibrary::describe() {
    desc_.reset(factory_->createRendererDesc());
    if (!desc_)
        throw std::runtime_error("Error creating renderer descriptor");
}
