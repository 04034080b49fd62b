/*
 * Runs profile detection against an adapter read from a file and prints the outcome as one line of
 * JSON. detectSettings fills the settings object and returns the chosen profile, if there is one;
 * that choice supplies the first two fields and the settings supply the rest.
 */
#include "AutodetectCommand.h"

#include <cstdio>
#include <optional>

#include "config/ProfilesFile.h"
#include "tools/xmlcheck/AdapterFile.h"

namespace {

std::string number(unsigned long long value) { return std::to_string(value); }

}  // namespace

int runAutodetect(const std::vector<std::wstring>& arguments) {
    // Read first, so a faulty adapter file throws before detection starts or anything is printed.
    CRecordedRendererDesc adapter(readAdapterFile(arguments[1]));
    RendererSettings settings;
    const std::optional<ProfileChoice> choice = detectSettings(arguments[0], adapter, settings);
    std::string json = "{\"profile\":";
    if (choice) {
        json += number(choice->profile);
        json += choice->by == ProfileMatch::Ids ? ",\"by\":\"ids\"" : ",\"by\":\"description\"";
    } else {
        json += "null,\"by\":null";
    }
    // The settings are printed whether or not a profile was chosen.
    json += ",\"width\":" + number(settings.width) + ",\"height\":" + number(settings.height) +
            ",\"refreshRate\":" + number(settings.refreshRate) +
            ",\"vsync\":" + (settings.vsync ? "true" : "false") +
            ",\"hdrMode\":" + std::to_string(numberOf(settings.hdrMode)) +
            ",\"antialiasing\":" + number(settings.antialiasing) +
            ",\"anisotropy\":" + number(settings.anisotropy) +
            ",\"textureQuality\":" + number(numberOf(settings.textureQuality)) +
            ",\"lightmapQuality\":" + number(numberOf(settings.lightmapQuality)) + "}";
    std::printf("%s\n", json.c_str());
    return 0;
}
