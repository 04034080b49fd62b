#pragma once

#include <optional>
#include <string>

#include "config/HardwareProfiles.h"
#include "config/IRendererDesc.h"

// Reads the profiles file afresh and chooses the settings for the renderer library's adapter
// from it (chooseSettings); a file that cannot be read counts as no table.
std::optional<ProfileChoice> detectSettings(const std::wstring& profilesPath,
                                            renderer::IRendererDesc& adapter, RendererSettings& settings);
