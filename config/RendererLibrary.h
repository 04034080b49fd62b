#pragma once

#include <string>

#include "config/IRendererDesc.h"
#include "config/IRendererFactory.h"
#include "foundation/OutsideLibrary.h"

// The renderer library (kRendererLibrary) beside the program and the description of the video adapter it
// lends, held together for as long as the settings utility runs: the description goes back to the library
// before the library is freed.
class CRendererLibrary {
public:
    // Loads the library and makes its factory. Throws std::runtime_error with the start-up
    // message of the step that failed.
    explicit CRendererLibrary(const std::wstring& exeFolder);

    // Asks the factory for the description, which may take the library a while (Direct3D's
    // start-up). Throws std::runtime_error with the start-up message when none comes.
    void describe();
    renderer::IRendererDesc& adapter() const { return *desc_; }
    // The factory goes back once the model is loaded; the description stays.
    void releaseFactory() { factory_.reset(); }

private:
    // Given back in the reverse order: factory, description, then the library freed.
    LoadedLibrary library_;
    Borrowed<renderer::IRendererDesc> desc_;
    Borrowed<IRendererFactory> factory_;
};
