// The manifests of both programs as they ship (resource RT_MANIFEST 1 of each built file).
// Neither asks for an execution level: under UAC a 32-bit program without one has its writes to
// HKLM\Software and to its own folder redirected to the user's store, so both programs see the
// same first-run mark and data files; asInvoker would have those writes refused.

#include <string>
#include <vector>

#include <windows.h>
#include <gtest/gtest.h>

#include "foundation/Paths.h"

namespace {

struct ManifestCase {
    const char* name;
    const wchar_t* program;
    bool commonControls6;  // the settings utility's controls are version 6
};

void PrintTo(const ManifestCase& c, std::ostream* out) { *out << c.name; }

const ManifestCase kManifests[] = {
    {"Game", L"Game.exe", false},
    {"Config", L"config.exe", true},
};

// Both: per-monitor DPI awareness, and the Windows versions they were made for.
const std::vector<std::string> kSharedParts = {
    ">true/pm</dpiAware>",
    ">PerMonitorV2, PerMonitor</dpiAwareness>",
    "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",  // 10 and 11
    "<supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/>",  // 8.1
    "<supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/>",  // 8
    "<supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>",  // 7
};
const char kCommonControls6[] = "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"";

std::string manifestOf(const std::wstring& path) {
    HMODULE image = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (image == nullptr)
        return "";
    std::string text;
    if (HRSRC found = FindResourceW(image, MAKEINTRESOURCEW(1), RT_MANIFEST))
        text.assign(static_cast<const char*>(LockResource(LoadResource(image, found))),
                    SizeofResource(image, found));
    FreeLibrary(image);
    return text;
}

class ProgramManifest : public ::testing::TestWithParam<ManifestCase> {};

TEST_P(ProgramManifest, DeclaresItsSettingsAndNoExecutionLevel) {
    const ManifestCase& c = GetParam();
    const std::string manifest = manifestOf(combinePath(getModuleFolder(), c.program));
    ASSERT_NE(manifest, "") << "no manifest in " << c.name;
    std::vector<std::string> parts = kSharedParts;
    if (c.commonControls6)
        parts.push_back(kCommonControls6);
    for (const std::string& part : parts)
        EXPECT_NE(manifest.find(part), std::string::npos) << part << "\nin:\n" << manifest;
    for (const char* absent : {"<requestedExecutionLevel", "<trustInfo"})
        EXPECT_EQ(manifest.find(absent), std::string::npos) << absent << "\nin:\n" << manifest;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ProgramManifest, ::testing::ValuesIn(kManifests),
                         [](const ::testing::TestParamInfo<ManifestCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
