/*
 * Loads the profiles file into memory, wraps the renderer library's adapter for chooseSettings and
 * hands back its choice.
 */
#include "config/ProfilesFile.h"

#include <exception>
#include <memory>

#include "config/DescribedAdapter.h"
#include "xml/FileToMemory.h"

std::optional<ProfileChoice> detectSettings(const std::wstring& profilesPath,
                                            renderer::IRendererDesc& adapter, RendererSettings& settings) {
    // Declared outside the try block so that the loaded file outlives it and is still there for
    // chooseSettings.
    std::unique_ptr<FileToMemory> file;
    try {
        file = std::make_unique<FileToMemory>(profilesPath.c_str());
    } catch (const std::exception&) {
        // No table: the fallback settings.
    }
    CDescribedAdapter asked(adapter);
    return chooseSettings(file ? file->data : nullptr, asked, settings);
}
