// The settings model's start-up: where the settings files are looked for, each failure text,
// and what the model borrows from the game module and the renderer library and gives back.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModelGame.h"
#include "foundation/Paths.h"
#include "foundation/Utf8.h"

namespace fs = std::filesystem;

namespace {

// Beginnings of the record lines to keep. The one word "release" covers "release info", "release
// factory" and "release desc", while lines such as the refresh rate query are dropped.
const std::vector<std::wstring> kLifecycle = {L"createFactory", L"createRendererDesc",    L"release",
                                              L"unload",        L"createApplicationInfo", L"getCompanyName",
                                              L"getProductName"};

// What was borrowed goes back in reverse: the information before the factory that made it, and the
// library last. A start that fails later, at the renderer, expects this same full list.
const std::vector<std::wstring> kModuleGivenBack = {
    L"createFactory", L"createApplicationInfo", L"getCompanyName", L"getProductName",
    L"release info",  L"release factory",       L"unload"};

std::string utf8(const std::wstring& text) { return toUtf8(text); }

// The calls that borrow and give back, without their arguments.
std::vector<std::wstring> lifecycle(const std::vector<std::wstring>& record) {
    std::vector<std::wstring> calls = linesStartingWith(record, kLifecycle);
    for (std::wstring& call : calls) {
        // Its arguments include a path that differs with the game folder, so the line is cut at
        // its first space. The prefix tested ends in a space, so find always succeeds, and lines
        // such as "release info" keep their second word.
        if (call.rfind(L"createApplicationInfo ", 0) == 0)
            call.resize(call.find(L' '));
    }
    return calls;
}

// Each file is looked up by itself. The renderer file exists in both folders with different
// values, and the 2 of the data folder wins over the 4; the sound file exists only in the shared
// folder and is taken from there.
TEST(ConfigData, SettingsFilesOfTheDataFolderComeFirst) {
    ModelGame game;
    writeFileBytes(game.dataFile(L"rcfg.xml"), "<R><Anisotropy>2</Anisotropy></R>");
    game.writeShared(L"rcfg.xml", "<R><Anisotropy>4</Anisotropy></R>");
    game.writeShared(L"scfg.xml", "<S><Quality rate=\"22\"/></S>");

    const ProbeOutput output = game.runProbe();
    EXPECT_EQ(output.fields, fieldsWith("anisotropy=2 highSoundQuality=0"));
    EXPECT_EQ(output.values.at("rendererConfigPath"), utf8(game.dataFile(L"rcfg.xml")));
    EXPECT_EQ(output.values.at("soundConfigPath"), utf8(game.sharedFile(L"scfg.xml")));
    // The test puts no profiles file in either folder, and the path still points into the data
    // folder.
    EXPECT_EQ(output.values.at("profilesPath"), utf8(game.dataFile(L"profiles.xml")));
}

TEST(ConfigData, SavingWritesWhereTheFilesWereFoundAndLeavesTheOtherCopy) {
    ModelGame game;
    const std::string sharedRenderer = "<R><Anisotropy>4</Anisotropy></R>";
    writeFileBytes(game.dataFile(L"rcfg.xml"), "<R/>");
    game.writeShared(L"rcfg.xml", sharedRenderer);
    writeFileBytes(game.dataFile(L"scfg.xml"), "<S/>");

    ASSERT_EQ(game.runProbe(L"anisotropy=16 highSoundQuality=0 save").exitCode, 0u);
    EXPECT_NE(readFileBytes(game.dataFile(L"rcfg.xml")).find("<Anisotropy>16<"), std::string::npos);
    EXPECT_EQ(readFileBytes(game.sharedFile(L"rcfg.xml")), sharedRenderer);
    EXPECT_NE(readFileBytes(game.dataFile(L"scfg.xml")).find("rate=\"22\""), std::string::npos);
    // The sound file was found in the data folder, so saving it must not create a copy in the
    // shared one.
    EXPECT_FALSE(fs::exists(fs::path(game.sharedFile(L"scfg.xml"))));
}

TEST(ConfigData, WithoutFilesBothAreSavedToTheSharedFolderItCreates) {
    ModelGame game;
    // The folder must be absent at the start, or the test could not show that saving creates it.
    ASSERT_FALSE(fs::exists(fs::path(game.sharedDataFolder())));

    const ProbeOutput output = game.runProbe(L"save");
    EXPECT_EQ(output.values.at("rendererConfigPath"), utf8(game.sharedFile(L"rcfg.xml")));
    EXPECT_EQ(output.values.at("soundConfigPath"), utf8(game.sharedFile(L"scfg.xml")));
    EXPECT_NE(readFileBytes(game.sharedFile(L"rcfg.xml")).find("<Renderer>"), std::string::npos);
    EXPECT_NE(readFileBytes(game.sharedFile(L"scfg.xml")).find("<Sound>"), std::string::npos);
    EXPECT_FALSE(fs::exists(fs::path(game.dataFile(L"rcfg.xml"))));
}

// A lookup that asked only whether the name exists would settle on the folder; the expected path
// is the shared one, as if the data folder held nothing.
TEST(ConfigData, AFolderNamedLikeTheSettingsFileIsNoFile) {
    ModelGame game;
    fs::create_directories(fs::path(game.dataFile(L"rcfg.xml")));
    EXPECT_EQ(game.runProbe().values.at("rendererConfigPath"), utf8(game.sharedFile(L"rcfg.xml")));
}

TEST(ConfigData, BorrowsFromBothLibrariesAndGivesEverythingBackInOrder) {
    ModelGame game;
    ASSERT_EQ(game.runProbe().exitCode, 0u);

    EXPECT_EQ(lifecycle(game.moduleRecord()), kModuleGivenBack);
    const std::vector<std::wstring> infoCalls =
        linesStartingWith(game.moduleRecord(), {L"createApplicationInfo "});
    // The next line takes the first element, which needs at least one. A second call would mean
    // that the information was created twice.
    ASSERT_EQ(infoCalls.size(), 1u);
    const std::wstring& infoCall = infoCalls.front();
    EXPECT_EQ(infoCall.substr(infoCall.size() - 2), L" 0");
    // The line is the call's name, the path and " 0". The name with its space takes 22 characters
    // and the ending 2, so a path of 10 characters makes a line of 34, from which 34 - 24 = 10 are
    // taken at position 22.
    const std::wstring infoPath = infoCall.substr(22, infoCall.size() - 24);
    // Made a full path before comparing, so another spelling of the same place, such as a relative
    // one, still matches.
    EXPECT_EQ(getFullPath(infoPath), game.dataFile(L"info.xml"));
    // The factory goes at the end of the start-up; the description and the library stay
    // until the model goes.
    EXPECT_EQ(lifecycle(game.rendererRecord()),
              (std::vector<std::wstring>{L"createFactory", L"createRendererDesc", L"release factory",
                                         L"release desc", L"unload"}));
    // Without a settings file the automatic settings ask for the rates first.
    EXPECT_EQ(linesStartingWith(game.rendererRecord(), {L"enum", L"release factory"}),
              (std::vector<std::wstring>{L"enumRefreshRates 800x600", L"release factory"}));
    EXPECT_EQ(linesStartingWith(game.rendererRecord(), {L"unexpected", L"bad callback"}),
              std::vector<std::wstring>());
}

// A start-up failure: its text, and what each library got back.
struct FailureCase {
    const char* name;
    // Runs on the new game folder before the probe starts, and breaks one thing in it.
    std::function<void(const ModelGame&)> arrange;
    const char* text;
    // An empty list means that the library recorded none of the borrowing calls.
    std::vector<std::wstring> moduleLifecycle;
    std::vector<std::wstring> rendererLifecycle;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

// The rows follow the order of the start-up, so the expected lists grow from row to row. Something
// that came back null is never released, but what was obtained before it is: a null renderer
// description still releases the factory and unloads the library, with no "release desc" between
// them.
const FailureCase kFailures[] = {
    {"NoGameModule",
     [](const ModelGame& g) { g.removeGameModule(); },
     "Can't create game module factory",
     {},
     {}},
    {"GameModuleWithoutFactoryEntry",
     [](const ModelGame& g) { g.useLibraryAsGameModule(L"NoFactoryLibrary.dll"); },
     "Can't create game module factory",
     {},
     {}},
    {"NullGameModuleFactory",
     [](const ModelGame& g) { g.configureModule("factory=null"); },
     "Can't create game module factory",
     {L"createFactory", L"unload"},
     {}},
    {"NullApplicationInfo",
     [](const ModelGame& g) { g.configureModule("info=null"); },
     "Error reading application information",
     {L"createFactory", L"createApplicationInfo", L"release factory", L"unload"},
     {}},
    {"NoRenderer",
     [](const ModelGame& g) { g.removeRenderer(); },
     "Can't load renderer library",
     kModuleGivenBack,
     {}},
    {"RendererWithoutFactoryEntry",
     [](const ModelGame& g) { g.useLibraryAsRenderer(L"NoFactoryLibrary.dll"); },
     "Factory function not found in renderer library",
     kModuleGivenBack,
     {}},
    {"NullRendererFactory",
     [](const ModelGame& g) { g.configureRenderer("factory=null"); },
     "Can't create renderer factory",
     kModuleGivenBack,
     {L"createFactory", L"unload"}},
    {"NullRendererDescription",
     [](const ModelGame& g) { g.configureRenderer("desc=null"); },
     "Error creating renderer descriptor",
     kModuleGivenBack,
     {L"createFactory", L"createRendererDesc", L"release factory", L"unload"}},
};

class StartupFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StartupFailures, EndTheStartWithTheirTextAndGiveEverythingBack) {
    const FailureCase& c = GetParam();
    ModelGame game;
    c.arrange(game);

    const ProbeOutput output = game.runProbe();
    // Exit code 1 stands for a failed start; a failed save ends with 3.
    EXPECT_EQ(output.exitCode, 1u);
    EXPECT_EQ(output.error, c.text);
    // Both records are checked in every row, as a failure in the renderer must not keep the game
    // module from being given back.
    EXPECT_EQ(lifecycle(game.moduleRecord()), c.moduleLifecycle);
    EXPECT_EQ(lifecycle(game.rendererRecord()), c.rendererLifecycle);
}

INSTANTIATE_TEST_SUITE_P(ConfigData, StartupFailures, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
