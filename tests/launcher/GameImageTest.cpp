// The files of both builds as they ship: machine, subsystem and export names, and the
// launcher's resources.

#include <filesystem>
#include <string>
#include <vector>

#include <windows.h>
#include <gtest/gtest.h>

#include "foundation/Paths.h"
#include "support/PeImage.h"

namespace {

// One image and what its headers must say. The export list is compared whole, so an added, lost or
// renamed export fails the case.
struct ImageCase {
    const char* name;
    const wchar_t* build;  // the build folder beside this one
    const wchar_t* file;
    unsigned short machine;
    unsigned short subsystem;          // 0 for a library: only a program's subsystem matters
    std::vector<std::string> exports;  // in the export table's (sorted) order
};

void PrintTo(const ImageCase& c, std::ostream* out) { *out << c.name; }

// The stdcall form of a C function without parameters. 64-bit compilers do not decorate C names
// this way by themselves, yet the same name is expected there, so one lookup string serves both
// widths.
const std::vector<std::string> kFactoryEntry = {"_createFactory@0"};

// Between the two Game.exe entries the decorated names differ only by the E that marks a 64-bit
// pointer: PB_W in isFirstRun becomes PEB_W. The first two entries must keep their places, because
// kThisBuildsGame picks them by index.
const ImageCase kImages[] = {
    {"Game32",
     L"win32",
     L"Game.exe",
     IMAGE_FILE_MACHINE_I386,
     IMAGE_SUBSYSTEM_WINDOWS_GUI,
     {"?MyRegisterClass@@YAGPAUHINSTANCE__@@@Z", "?isFirstRun@@YA_NPB_W@Z",
      "?startConfigUtil@@YAPAXPB_W_N@Z"}},
    {"Game64",
     L"win64",
     L"Game.exe",
     IMAGE_FILE_MACHINE_AMD64,
     IMAGE_SUBSYSTEM_WINDOWS_GUI,
     {"?MyRegisterClass@@YAGPEAUHINSTANCE__@@@Z", "?isFirstRun@@YA_NPEB_W@Z",
      "?startConfigUtil@@YAPEAXPEB_W_N@Z"}},
    {"SampleModule32", L"win32", L"GameModule.dll", IMAGE_FILE_MACHINE_I386, 0, kFactoryEntry},
    {"SampleModule64", L"win64", L"GameModule.dll", IMAGE_FILE_MACHINE_AMD64, 0, kFactoryEntry},
    {"SampleRenderer32", L"win32", L"RendererD3D.dll", IMAGE_FILE_MACHINE_I386, 0, kFactoryEntry},
    {"SampleRenderer64", L"win64", L"RendererD3D.dll", IMAGE_FILE_MACHINE_AMD64, 0, kFactoryEntry},
    {"TestModule32", L"win32", L"TestGameModule.dll", IMAGE_FILE_MACHINE_I386, 0, kFactoryEntry},
    {"TestModule64", L"win64", L"TestGameModule.dll", IMAGE_FILE_MACHINE_AMD64, 0, kFactoryEntry},
};

class BuiltImages : public ::testing::TestWithParam<ImageCase> {};

// Both builds are made side by side (scripts/test builds both before testing).
TEST_P(BuiltImages, HaveTheirMachineSubsystemAndExportNames) {
    const ImageCase& c = GetParam();
    // Climbs two levels from this program's folder and down into the case's build, so a test
    // program of either width checks the images of both.
    const std::wstring path = getFullPath(
        combinePath(getModuleFolder(), std::wstring(L"..\\..\\") + c.build + L"\\bin\\" + c.file));
    const PeImage image = readPeImage(path);
    EXPECT_EQ(image.machine, c.machine);
    if (c.subsystem != 0) {
        EXPECT_EQ(image.subsystem, c.subsystem);
    }
    EXPECT_EQ(image.exportNames, c.exports);
}

INSTANTIATE_TEST_SUITE_P(GameImage, BuiltImages, ::testing::ValuesIn(kImages),
                         [](const ::testing::TestParamInfo<ImageCase>& info) {
                             return std::string(info.param.name);
                         });

// A player's crash report names our code only where the debugging library finds each image's
// program database: beside the image in the game folder, named without any build's path.
TEST(GameImage, EveryImageOfTheGameFoldersNamesItsProgramDatabaseBesideIt) {
    for (const std::wstring build : {L"win32", L"win64"}) {
        const std::filesystem::path folder =
            getFullPath(combinePath(getModuleFolder(), L"..\\..\\" + build + L"\\game\\bin\\" + build));
        for (const wchar_t* file : {L"Game.exe", L"config.exe", L"GameModule.dll", L"RendererD3D.dll"}) {
            const std::filesystem::path image = folder / file;
            // Game.exe must name exactly "Game.pdb": the recorded name is compared whole, so one
            // with a folder in front fails.
            const std::string database = image.stem().string() + ".pdb";
            EXPECT_EQ(readPeImage(image.wstring()).programDatabase, database) << image;
            EXPECT_TRUE(std::filesystem::is_regular_file(folder / database)) << image;
        }
    }
}

// The Game.exe beside this test program, of this build's width.
#if defined(_WIN64)
const ImageCase& kThisBuildsGame = kImages[1];
#else
const ImageCase& kThisBuildsGame = kImages[0];
#endif

TEST(GameImage, ExportsResolveByTheirDecoratedNames) {
    // This flag maps the image without running its entry point or loading its imports, while
    // GetProcAddress still works on it. The image must have this process's width, hence
    // kThisBuildsGame.
    HMODULE game =
        LoadLibraryExW((getModuleFolder() + L"\\Game.exe").c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    ASSERT_NE(game, nullptr);
    for (const std::string& name : kThisBuildsGame.exports)
        EXPECT_NE(reinterpret_cast<void*>(GetProcAddress(game, name.c_str())), nullptr) << name;
    FreeLibrary(game);
}

class GameResources : public ::testing::Test {
protected:
    void SetUp() override {
        // Mapping as a data file is enough for reading resources and runs none of the game's code.
        // Such a handle does not serve GetProcAddress, which is why the export test loads the
        // image differently.
        game_ =
            LoadLibraryExW((getModuleFolder() + L"\\Game.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(game_, nullptr);
    }
    void TearDown() override { FreeLibrary(game_); }
    HMODULE game_ = nullptr;
};

TEST_F(GameResources, SayInRussianThatTheGameIsAlreadyRunning) {
    wchar_t text[256] = {};
    // LoadStringW returns the number of characters copied, 0 when the string is missing, and its
    // last argument counts characters, not bytes.
    ASSERT_GT(LoadStringW(game_, 110, text, 256), 0);
    EXPECT_STREQ(text, L"Игра уже запущена");
}

#pragma pack(push, 2)
// Mirrors the icon group resource byte for byte, so the packing of 2 must stay. With it an entry
// takes 14 bytes and the entries begin at offset 6; natural alignment would give 16 and 8, and the
// fields would be read from the wrong places.
struct IconGroupEntry {
    BYTE width;
    BYTE height;
    BYTE colorCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    // The number of the RT_ICON resource that holds this picture, where an .ico file would have a
    // file offset.
    WORD id;
};
// The array is declared with one entry, but the resource holds count of them one after another,
// and the test indexes up to count.
struct IconGroup {
    WORD reserved;
    WORD type;
    WORD count;
    IconGroupEntry entries[1];
};
#pragma pack(pop)

TEST_F(GameResources, HoldTheIconInThreeSizesAtTwoColourDepths) {
    HRSRC found = FindResourceW(game_, MAKEINTRESOURCEW(107), RT_GROUP_ICON);
    ASSERT_NE(found, nullptr);
    // The pointer leads into the mapped image and stays valid until TearDown frees the module;
    // there is nothing to release here.
    const auto* group = static_cast<const IconGroup*>(LockResource(LoadResource(game_, found)));
    ASSERT_EQ(group->count, 6);
    std::vector<std::pair<int, int>> images;
    for (int i = 0; i < group->count; ++i) {
        const IconGroupEntry& entry = group->entries[i];
        images.emplace_back(entry.width, entry.bitCount);
        EXPECT_NE(FindResourceW(game_, MAKEINTRESOURCEW(entry.id), RT_ICON), nullptr);
    }
    // Pairs of width and bits per pixel in the group's own order, so a reordered icon fails as
    // well as one lacking a size.
    const std::vector<std::pair<int, int>> expected = {{48, 8},  {32, 8},  {16, 8},
                                                       {48, 24}, {32, 24}, {16, 24}};
    EXPECT_EQ(images, expected);
}

}  // namespace
