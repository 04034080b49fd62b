// config.exe as it ships: a program without console, with version information and icon (its
// manifest is tested with Game.exe's, tests/launcher/ProgramManifestTest.cpp).

#include <string>

#include <windows.h>
#include <gtest/gtest.h>

#include "config/resource.h"
#include "foundation/Paths.h"
#include "support/PeImage.h"

namespace {

class ConfigImage : public ::testing::Test {
protected:
    void SetUp() override {
        // Mapped as data only, so none of the program's code runs and its imports are not loaded.
        config_ = LoadLibraryExW(path_.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(config_, nullptr);
    }
    void TearDown() override { FreeLibrary(config_); }
    std::string resourceBytes(const wchar_t* type, const wchar_t* name) const {
        HRSRC found = FindResourceW(config_, name, type);
        // A missing resource gives an empty string, so the search in the test fails instead of
        // reading through a null handle.
        if (found == nullptr)
            return "";
        // The bytes belong to the loaded module, so they are copied out. The size is passed
        // because they contain zeros.
        return std::string(static_cast<const char*>(LockResource(LoadResource(config_, found))),
                           SizeofResource(config_, found));
    }

    const std::wstring path_ = combinePath(getModuleFolder(), L"config.exe");
    HMODULE config_ = nullptr;
};

TEST_F(ConfigImage, IsAProgramWithoutConsole) {
    EXPECT_EQ(readPeImage(path_).subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

TEST_F(ConfigImage, HasVersionInformationAndItsIcon) {
    const std::string version = resourceBytes(RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO));
    const std::wstring original = L"config.exe";
    // Version texts are stored as UTF-16, so the name is searched for as raw bytes: 10 characters
    // of 2 bytes make 20.
    EXPECT_NE(version.find(std::string(reinterpret_cast<const char*>(original.c_str()),
                                       original.size() * sizeof(wchar_t))),
              std::string::npos);
    EXPECT_NE(FindResourceW(config_, MAKEINTRESOURCEW(IDR_MAINFRAME), RT_GROUP_ICON), nullptr);
}

}  // namespace
