#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "config/RendererSettings.h"
#include "config/VideoAdapter.h"
#include "xml/XmlNodeElement.h"

// Automatic settings from the table of hardware profiles ("profiles.xml"): a profile is found
// by the adapter's identifiers, else by a pattern over its description, and adjusted to its
// video memory. Works over any adapter description and any profiles file.

enum class ProfileMatch { Ids, Description };

struct ProfileChoice {
    std::size_t profile;  // index among the root's element children
    ProfileMatch by;
};

// Applies the first profile of the table `profilesText` (the bytes of "profiles.xml" up to
// the first zero; null: no table) that fits to `settings`. With no fitting profile (or no
// readable table) `settings` becomes the lowest with simple HDR and the result is empty. The
// refresh rate ends as the highest of the chosen size either way. Never throws for what the
// table or the adapter hold; any pattern gives up within a bounded number of steps.
std::optional<ProfileChoice> chooseSettings(const char* profilesText, VideoAdapter& adapter,
                                            RendererSettings& settings);

// The settings of one profile, from the lowest settings, with its memory adjustments.
void applyProfile(const xml::CXmlNodeElement& profile, VideoAdapter& adapter, RendererSettings& settings);
// The fields named by the setting children of a profile or "Memory" element.
void applySettingsElement(const xml::CXmlNodeElement& element, VideoAdapter& adapter,
                          RendererSettings& settings);
