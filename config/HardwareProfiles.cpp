#include "config/HardwareProfiles.h"

#include <algorithm>
#include <exception>
#include <locale>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <boost/regex.hpp>
#include <boost/tokenizer.hpp>

#include "config/SettingsElements.h"
#include "xml/NumberScan.h"
#include "xml/TypedValues.h"
#include "xml/XmlDocument.h"

namespace {

// The tolerance around a "Memory" size, single-precision on purpose: for large sizes these give
// other bounds than 0.9 and 1.1 would, and profile tables are written against these.
const float kLowerFactor = 0.9f;
const float kUpperFactor = 1.1f;

// How many steps a description search may take: a few hundredths of a second.
const std::size_t kMaxMatchSteps = 1000000;

struct FoundProfile {
    const xml::CXmlNodeElement* element;
    std::size_t index;  // among the root's element children
};

// The first profile (element child of the root, in document order) that `fits`.
template <class Fits>
std::optional<FoundProfile> firstFitting(const xml::CXmlNodeElement& root, Fits fits) {
    std::size_t index = 0;
    for (const xml::CXmlNode& child : root.children) {
        const xml::CXmlNodeElement* profile = child.asElement();
        if (profile == nullptr)
            continue;
        if (fits(*profile))
            return FoundProfile{profile, index};
        ++index;
    }
    return std::nullopt;
}

// The hexadecimal device list of "Model", tried piece by piece; a piece that does not read ends
// the list there.
bool modelListHas(const std::wstring& models, std::uint32_t device) {
    using Pieces =
        boost::tokenizer<boost::char_separator<wchar_t>, std::wstring::const_iterator, std::wstring>;
    for (const std::wstring& piece : Pieces(models, boost::char_separator<wchar_t>(L","))) {
        // wcstoul in base 16, where unsigned long has 32 bits.
        const xml::ScannedWhole scanned = xml::scanWhole(piece.c_str(), 16);
        if (!xml::isBlankTail(scanned.end))
            return false;
        if (scanned.asUnsigned(0xFFFFFFFFull) == device)
            return true;
    }
    return false;
}

bool matchesIds(const xml::CXmlNodeElement& profile, VideoAdapter& adapter) {
    const std::optional<unsigned int> vendor = childUInt(profile, L"Vendor");
    if (!vendor || *vendor != adapter.vendorId())
        return false;
    const std::wstring* models = childText(profile, L"Model");
    return models && modelListHas(*models, adapter.deviceId());
}

// The description as patterns see it: trimmed and lower-cased by the global locale, then each
// byte widened as a signed char, so that bytes above 0x7F become U+FF80..U+FFFF.
std::wstring searchableDescription(VideoAdapter& adapter) {
    std::string bytes = adapter.description();
    const std::locale locale;
    boost::algorithm::trim(bytes, locale);
    boost::algorithm::to_lower(bytes, locale);
    std::wstring wide;
    wide.reserve(bytes.size());
    for (const char byte : bytes)
        wide += static_cast<wchar_t>(static_cast<unsigned short>(static_cast<signed char>(byte)));
    return wide;
}

// Whether the matcher's own step limit keeps a search within the budget. The matcher allows
// itself about (pattern length)^2 x (text length) + (text length)^2 + 100000 steps before it
// gives up (regex_error with error_complexity), which for a pattern of a few thousand
// characters is a minute: patterns over the budget are not tried at all.
bool withinStepBudget(std::size_t patternLength, std::size_t textLength) {
    const double budget = static_cast<double>(kMaxMatchSteps);
    const double pattern = static_cast<double>(patternLength);
    const double text = static_cast<double>(textLength);
    return pattern * pattern * text + text * text + 100000.0 <= budget;
}

// "Search", lower-cased and anchored at the end of the description. A pattern that does not
// compile, or whose search would take too long, rules out only its own profile, as a pattern
// that does not match does.
bool matchesDescription(const xml::CXmlNodeElement& profile, const std::wstring& description) {
    const std::wstring* search = childText(profile, L"Search");
    if (search == nullptr || search->empty())
        return false;
    const std::wstring text = boost::algorithm::to_lower_copy(*search, std::locale()) + L"$";
    if (!withinStepBudget(text.size(), description.size()))
        return false;
    try {
        const boost::wregex pattern(text);
        return boost::regex_search(description, pattern);
    } catch (const boost::regex_error&) {
        return false;
    }
}

// The products and conversions are forced through memory: on x87 the compiler would otherwise
// keep them in extended precision, and the rule needs exactly this mix of precisions.
bool memoryFits(const std::wstring& size, unsigned long long memory) {
    const bool upperOnly = !size.empty() && size[0] == L'<';
    unsigned int n = 0;
    if (!xml::parseUInt(size.c_str() + (upperOnly ? 1 : 0), &n))
        return false;
    const long double exactMemory = static_cast<long double>(memory);
    const long double upperBound = static_cast<long double>(n) * kUpperFactor;
    if (upperOnly)
        return exactMemory <= upperBound;
    const long double lowerBound = static_cast<long double>(n) * kLowerFactor;
    const volatile float singleMemory = static_cast<float>(memory);
    const volatile float singleSize = static_cast<float>(n);
    const volatile float singleUpperBound = singleSize * kUpperFactor;
    return exactMemory >= lowerBound && singleMemory <= singleUpperBound;
}

void applyMemoryAdjustments(const xml::CXmlNodeElement& profile, VideoAdapter& adapter,
                            RendererSettings& settings) {
    const unsigned long long memory = adapter.videoMemory();
    if (memory == 0)
        return;
    for (std::size_t index = profile.findElement(xml::CXmlNodeElement::npos, L"Memory");
         index != xml::CXmlNodeElement::npos; index = profile.findElement(index, L"Memory")) {
        const xml::CXmlNodeElement& adjustment = *profile.children[index].asElement();
        const std::wstring* size = adjustment.attributeValue(L"size");
        if (size && memoryFits(*size, memory))
            applySettingsElement(adjustment, adapter, settings);
    }
}

std::optional<ProfileChoice> chooseProfile(const char* profilesText, VideoAdapter& adapter,
                                           RendererSettings& settings) {
    if (profilesText == nullptr)
        return std::nullopt;
    const xml::CXmlDocument document(profilesText);
    if (!document.root)
        return std::nullopt;
    const xml::CXmlNodeElement& root = *document.root;
    // Identifiers first, wherever a profile with a fitting pattern stands.
    ProfileMatch by = ProfileMatch::Ids;
    std::optional<FoundProfile> found =
        firstFitting(root, [&](const xml::CXmlNodeElement& profile) { return matchesIds(profile, adapter); });
    if (!found) {
        by = ProfileMatch::Description;
        const std::wstring description = searchableDescription(adapter);
        found = firstFitting(root, [&](const xml::CXmlNodeElement& profile) {
            return matchesDescription(profile, description);
        });
    }
    if (!found)
        return std::nullopt;
    applyProfile(*found->element, adapter, settings);
    return ProfileChoice{found->index, by};
}

}  // namespace

std::optional<ProfileChoice> chooseSettings(const char* profilesText, VideoAdapter& adapter,
                                            RendererSettings& settings) {
    try {
        if (std::optional<ProfileChoice> choice = chooseProfile(profilesText, adapter, settings))
            return choice;
    } catch (const std::exception&) {
        // An unreadable table or a failing adapter is no reason to leave the settings unset.
    }
    settings = RendererSettings{};
    settings.hdrMode = HdrMode::Simple;
    pickHighestRefreshRate(adapter, settings);
    return std::nullopt;
}

void applyProfile(const xml::CXmlNodeElement& profile, VideoAdapter& adapter, RendererSettings& settings) {
    settings = RendererSettings{};
    applySettingsElement(profile, adapter, settings);
    applyMemoryAdjustments(profile, adapter, settings);
    pickHighestRefreshRate(adapter, settings);
}

void applySettingsElement(const xml::CXmlNodeElement& element, VideoAdapter& adapter,
                          RendererSettings& settings) {
    if (const xml::CXmlNodeElement* resolution = element.firstElement(L"Resolution")) {
        const std::optional<unsigned int> width = childUInt(*resolution, L"Width");
        const std::optional<unsigned int> height = childUInt(*resolution, L"Height");
        if (width && height) {
            settings.width = *width;
            settings.height = *height;
        }
    }
    if (element.firstElement(L"VSync"))
        settings.vsync = true;
    if (const std::optional<bool> fullHdr = childBool(element, L"HDR"))
        settings.hdrMode = *fullHdr ? HdrMode::Full : HdrMode::Simple;
    // The antialiasing limit depends on the HDR mode, so it comes after "HDR".
    if (const std::optional<unsigned int> level = childUInt(element, L"Antialiasing"))
        settings.antialiasing =
            std::min<std::uint32_t>(*level, adapter.antialiasingLevels(settings.hdrMode == HdrMode::Full));
    if (const std::optional<unsigned int> quality = childUInt(element, L"TextureQuality"))
        settings.textureQuality =
            static_cast<TextureQuality>(std::min(*quality, static_cast<unsigned int>(TextureQuality::Low)));
    if (const std::optional<unsigned int> quality = childUInt(element, L"LightmapQuality"))
        settings.lightmapQuality =
            static_cast<LightmapQuality>(std::min(*quality, static_cast<unsigned int>(LightmapQuality::Low)));
    if (const std::optional<unsigned int> degree = childUInt(element, L"Anisotropy"))
        settings.anisotropy = std::min<std::uint32_t>(*degree, adapter.maxAnisotropy());
}
