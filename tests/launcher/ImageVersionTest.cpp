// The version resource of every image the game ships, read as the file's properties read it:
// through the version API, from the files beside this test program.

#include <array>
#include <cwchar>
#include <sstream>
#include <string>
#include <vector>

#include <windows.h>
#include <gtest/gtest.h>

#include "foundation/Paths.h"

namespace {

// One shipped image and the version its resource must carry, both in the binary fields and in the
// strings.
struct VersionCase {
    const char* name;
    const wchar_t* file;
    const char* projectVersion;  // the version of the project that builds the image
};

void PrintTo(const VersionCase& c, std::ostream* out) { *out << c.name; }

// The version macros must expand to string literals in the form that windowsParts reads.
const VersionCase kImages[] = {
    {"Game", L"Game.exe", GAME_VERSION},
    {"Config", L"config.exe", CONFIG_VERSION},
    {"SampleModule", L"GameModule.dll", GAMEMODULE_VERSION},
    {"SampleRenderer", L"RendererD3D.dll", RENDERERD3D_VERSION},
};

// A project version ("major.minor[.patch[.tweak]]") as Windows' four parts, the missing ones 0.
std::array<WORD, 4> windowsParts(const std::string& version) {
    // "1.2" gives {1, 2, 0, 0}. The loop stops after four parts, so a fifth is ignored; a part
    // that does not begin with a number makes std::stoul throw and fails the test.
    std::array<WORD, 4> parts = {};
    std::istringstream in(version);
    std::string part;
    for (std::size_t i = 0; i < parts.size() && std::getline(in, part, '.'); ++i)
        parts[i] = static_cast<WORD>(std::stoul(part));
    return parts;
}

std::wstring versionText(const std::array<WORD, 4>& parts) {
    return std::to_wstring(parts[0]) + L"." + std::to_wstring(parts[1]) + L"." + std::to_wstring(parts[2]) +
           L"." + std::to_wstring(parts[3]);
}

class VersionResource : public ::testing::TestWithParam<VersionCase> {
protected:
    void SetUp() override {
        const std::wstring path = combinePath(getModuleFolder(), GetParam().file);
        DWORD ignored = 0;
        // The block's size has to be asked for first, as the caller supplies the buffer. Both
        // steps are asserted, so a missing resource stops the test before any query.
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
        ASSERT_GT(size, 0u) << "error " << GetLastError();
        block_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, block_.data()));
    }

    // The value that `query` names, null when the block has none.
    const void* value(const std::wstring& query, UINT* length) const {
        // The result points into block_ and is valid only as long as that is unchanged. The length
        // counts characters for a string and bytes for other values, and is read only after the
        // query succeeded.
        void* found = nullptr;
        if (!VerQueryValueW(block_.data(), query.c_str(), &found, length) || *length == 0)
            return nullptr;
        return found;
    }

    // A string of the block's first translation, as the file's properties show it; empty when
    // there is none.
    std::wstring text(const wchar_t* name) const {
        UINT length = 0;
        // The value is a list of pairs of language and code page; only the first pair is used.
        const auto* translation = static_cast<const WORD*>(value(L"\\VarFileInfo\\Translation", &length));
        if (translation == nullptr)
            return L"";
        wchar_t query[64];
        swprintf(query, 64, L"\\StringFileInfo\\%04x%04x\\%ls", translation[0], translation[1], name);
        const auto* found = static_cast<const wchar_t*>(value(query, &length));
        return found == nullptr ? L"" : std::wstring(found);
    }

    std::vector<char> block_;
};

TEST_P(VersionResource, GivesTheProjectsVersionAsFileAndProductVersion) {
    UINT length = 0;
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value(L"\\", &length));
    ASSERT_NE(fixed, nullptr);
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    const std::array<WORD, 4> parts = windowsParts(GetParam().projectVersion);
    const std::array<WORD, 4> file = {HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                                      HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS)};
    const std::array<WORD, 4> product = {HIWORD(fixed->dwProductVersionMS), LOWORD(fixed->dwProductVersionMS),
                                         HIWORD(fixed->dwProductVersionLS),
                                         LOWORD(fixed->dwProductVersionLS)};
    EXPECT_EQ(file, parts);
    EXPECT_EQ(product, parts);
}

TEST_P(VersionResource, NamesTheFileAndTheProductAndSpellsTheVersion) {
    EXPECT_NE(text(L"FileDescription"), L"");
    EXPECT_NE(text(L"ProductName"), L"");
    // Compared exactly, letter case included, with the name under which the file was opened.
    EXPECT_EQ(text(L"OriginalFilename"), GetParam().file);
    const std::wstring version = versionText(windowsParts(GetParam().projectVersion));
    EXPECT_EQ(text(L"FileVersion"), version);
    EXPECT_EQ(text(L"ProductVersion"), version);
}

INSTANTIATE_TEST_SUITE_P(ShippedImage, VersionResource, ::testing::ValuesIn(kImages),
                         [](const ::testing::TestParamInfo<VersionCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
