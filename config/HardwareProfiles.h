#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "config/IRendererDesc.h"
#include "config/RendererSettings.h"
#include "xml/XmlNodeElement.h"

// Automatic settings from the table of hardware profiles ("profiles.xml"): a profile is found
// by the adapter's identifiers, else by a pattern over its description, and adjusted to its
// video memory. Works over any adapter description and any profiles file.

enum class ProfileMatch { Ids, Description };

struct ProfileChoice {
    std::size_t profile;  // index among the root's element children
    ProfileMatch by;
};

// Reads the profiles file afresh and applies the first fitting profile to `settings`. With no
// fitting profile (or no readable file) `settings` becomes the lowest with simple HDR and the
// result is empty. The refresh rate ends as the highest of the chosen size either way.
std::optional<ProfileChoice> detectSettings(const std::wstring& profilesPath,
                                            renderer::IRendererDesc& adapter,
                                            RendererSettings& settings);

// The settings of one profile, from the lowest settings, with its memory adjustments.
void applyProfile(const xml::CXmlNodeElement& profile, renderer::IRendererDesc& adapter,
                  RendererSettings& settings);
// The fields named by the setting children of a profile or "Memory" element.
void applySettingsElement(const xml::CXmlNodeElement& element, renderer::IRendererDesc& adapter,
                          RendererSettings& settings);
