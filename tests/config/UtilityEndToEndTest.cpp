// config.exe as a player meets it: its start-up failures, its command line, the sheet and the
// sound page, and what each way of leaving writes (files byte for byte, "FirstRun").

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UtilityTest.h"
#include "support/CaseName.h"
#include "support/DesktopWindows.h"

namespace {

// Built by a function called on the spot, so that the object can be const. Only the size is set,
// and the other fields keep the defaults of RendererFile.
const RendererFile kFileSettings = [] {
    RendererFile settings;
    settings.width = 800;
    settings.height = 600;
    return settings;
}();

// What the page shows of kFileSettings with the renderer's default rate of 60.
const VideoPageView kFileView = {L"800x600", 60, false, 0, L"(vypnuto)", L"(vypnuto)", 0, 0};

class UtilityEndToEnd : public UtilityTest {
protected:
    // Both settings files in the data folder, the adapter's profile beside them.
    ConfigGameFolder& prepareFiles(const std::string& rendererLines = "rates.1024x768=60,75") {
        // prepare() returns the folder, so the settings can be written in the same statement. Both
        // files must be there before the program starts.
        prepare(rendererLines).writeRenderer(kFileSettings);
        folder->writeSound("22");
        folder->writeData(L"profiles.xml", kFittingProfiles);
        return *folder;
    }
    // Nothing written: both files as they were, no files in the shared folder, FirstRun 1.
    void expectNothingWritten() const {
        // The whole content is compared, so a changed value or a different layout is noticed.
        EXPECT_EQ(folder->readData(L"rcfg.xml"), kFileSettings.bytes());
        EXPECT_EQ(folder->readData(L"scfg.xml"), soundFile("22"));
        // An empty optional means that the file does not exist, which is not the same as an empty
        // file.
        EXPECT_EQ(folder->readShared(L"rcfg.xml"), std::nullopt);
        EXPECT_EQ(folder->readShared(L"scfg.xml"), std::nullopt);
        // OK sets the value to 0, so a 1 shows that no confirmation went through.
        EXPECT_EQ(folder->firstRun(), 1u);
    }
};

TEST_F(UtilityEndToEnd, ShowsTheSheetWithTwoTabsAndOnlyOkAndCancel) {
    prepareFiles();
    open();
    ASSERT_TRUE(sheet->found());
    EXPECT_EQ(sheet->caption(), kSettingsCaption);
    EXPECT_EQ(sheet->tabs(), (std::vector<std::wstring>{L"Obraz", L"Zvuk"}));
    EXPECT_EQ(sheet->currentTab(), 0);
    EXPECT_EQ(sheet->visibleButtons(), (std::vector<int>{IDOK, IDCANCEL}));
    // The page must show the file's size of 800x600 and not settings the program chose itself.
    EXPECT_EQ(VideoPageView::of(page()), kFileView);
    sheet->pressCancel();
    // finish() returns the message boxes met until the process ended, so an empty list means a
    // quiet exit.
    EXPECT_TRUE(process->finish().empty());
}

// ---- The sheet shows at once, however long the renderer library takes to describe the
// adapter, and its page is filled before anything reads it.

TEST_F(UtilityEndToEnd, ShowsTheSheetBeforeTheAdapterIsDescribedAndFillsThePageFirst) {
    prepareFiles("rates.1024x768=60,75\ndescribeDelay=2000");
    // Only starts the program. The wait for the sheet is done by hand below, to look at the moment
    // it appears.
    start();
    // GetWindowTextW reads another process's caption without a message, which would wait for
    // the description.
    const auto shownSheet = [this]() -> HWND {
        // #32770 is the window class of Windows dialogs, message boxes among them, so the caption
        // and the visibility are checked as well.
        for (HWND window : topLevelWindows(process->id(), L"#32770")) {
            wchar_t caption[128] = {};
            GetWindowTextW(window, caption, 128);
            if (IsWindowVisible(window) && caption == std::wstring(kSettingsCaption))
                return window;
        }
        return nullptr;
    };
    // Ends as well when the program exits early, so a failed start does not leave the test
    // looping. The checks below then report it.
    while (process->running() && shownSheet() == nullptr)
        Sleep(10);
    // Shown while the library has not yet been asked for the display sizes.
    EXPECT_EQ(linesStartingWith(folder->rendererRecord(), {L"enumResolutions"}), std::vector<std::wstring>{});
    sheet.emplace(DrivenSheet::waitFor(*process));
    ASSERT_TRUE(sheet->found());
    // Reading the page has to wait out the two seconds of the description. A page read too early
    // would not show the file's values.
    EXPECT_EQ(VideoPageView::of(page()), kFileView);
    sheet->pressCancel();
    EXPECT_TRUE(process->finish().empty());
}

// ---- OK saves both files and marks the first run as done.

struct FirstRunCase {
    const char* name;
    // False removes the registry key before the start. The outcome must be the same in both cases.
    bool keyPresent;
};
// googletest finds this overload through the argument's type and prints the case's name in a
// failure. Without it the bytes of the struct would be printed.
void PrintTo(const FirstRunCase& c, std::ostream* out) { *out << c.name; }

class Confirming : public UtilityEndToEnd, public ::testing::WithParamInterface<FirstRunCase> {};

TEST_P(Confirming, SavesBothFilesAndClearsFirstRun) {
    prepareFiles();
    if (!GetParam().keyPresent)
        folder->removeRegistryKey();
    open();
    ASSERT_TRUE(sheet->found());
    // Changes one setting, so the renderer file has to differ from the prepared one and its new
    // content proves the save.
    page().click(IDC_VSYNC);
    confirm();
    RendererFile settings = kFileSettings;
    // The expected file is the prepared settings with the VSync element given to bytes(). The size
    // set in kFileSettings must survive the save.
    EXPECT_EQ(folder->readData(L"rcfg.xml"), settings.bytes({"\t<VSync />"}));
    // The sound page was not opened, so its file must keep the quality it had.
    EXPECT_EQ(folder->readData(L"scfg.xml"), soundFile("22"));
    EXPECT_EQ(folder->firstRun(), 0u);
}

INSTANTIATE_TEST_SUITE_P(UtilityEndToEnd, Confirming,
                         ::testing::Values(FirstRunCase{"KeyPresent", true},
                                           FirstRunCase{"KeyMissing", false}),
                         caseName<FirstRunCase>);

// ---- Without settings files the utility chooses settings itself and saves them into the
// shared folder; the data folder stays as it was.

TEST_F(UtilityEndToEnd, WithoutFilesChoosesSettingsAndSavesThemIntoTheSharedFolder) {
    // Only the profiles are written. Neither settings file exists, which is what makes the program
    // choose.
    prepare("rates.1024x768=60,75").writeData(L"profiles.xml", kFittingProfiles);
    open();
    ASSERT_TRUE(sheet->found());
    EXPECT_EQ(VideoPageView::of(page()), fittingProfileView());
    confirm();
    // The fields not set here, the size among them, keep the defaults of RendererFile and are
    // compared too.
    RendererFile chosen;
    // The higher of the rates 60 and 75. Only 1024x768 has them here, so the 75 also tells which
    // size was chosen.
    chosen.refreshRate = 75;
    chosen.vsync = true;
    chosen.hdrMode = 2;
    chosen.antialiasing = 1;
    chosen.anisotropy = 8;
    chosen.lightmapQuality = 0;
    chosen.textureQuality = 0;
    EXPECT_EQ(folder->readShared(L"rcfg.xml"), chosen.bytes());
    // Without a sound file the quality is high, which is saved as "44".
    EXPECT_EQ(folder->readShared(L"scfg.xml"), soundFile("44"));
    // Saving must not create either file in the data folder.
    EXPECT_EQ(folder->readData(L"rcfg.xml"), std::nullopt);
    EXPECT_EQ(folder->readData(L"scfg.xml"), std::nullopt);
}

// ---- The sound page: read only when opened; a page never opened keeps the file's value.

struct SoundCase {
    const char* name;
    const char* fileRate;  // null: no "scfg.xml"
    // With false the tab is never selected, and `shownHigh` is not checked.
    bool openPage;
    int click;  // 0: none
    // What the page shows before the click: true for the high button, false for the low one.
    bool shownHigh;
    // The rate expected in the file after OK: "22" for low quality and "44" for high.
    const char* savedRate;
};
void PrintTo(const SoundCase& c, std::ostream* out) { *out << c.name; }

class SoundPage : public UtilityEndToEnd, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundPage, ShowsAndSavesTheSoundQuality) {
    const SoundCase& c = GetParam();
    // The renderer file is the same in each case, so only the sound file decides what differs.
    prepare().writeRenderer(kFileSettings);
    if (c.fileRate != nullptr)
        folder->writeSound(c.fileRate);
    open();
    ASSERT_TRUE(sheet->found());
    if (c.openPage) {
        sheet->selectTab(1);
        ASSERT_EQ(sheet->currentTab(), 1);
        // Makes sure that the page read below is the sound page and not still the video page.
        ASSERT_TRUE(page().has(IDC_SOUND_HIGH));
        EXPECT_EQ(page().checked(IDC_SOUND_HIGH), c.shownHigh);
        // Together with the line above: exactly one of the two buttons is ticked.
        EXPECT_EQ(page().checked(IDC_SOUND_LOW), !c.shownHigh);
        if (c.click != 0)
            page().click(c.click);
    }
    confirm();
    // The file is saved where it was read. With one in the data folder it stays there, and without
    // one it goes to the shared folder.
    const std::optional<std::string> saved =
        c.fileRate != nullptr ? folder->readData(L"scfg.xml") : folder->readShared(L"scfg.xml");
    EXPECT_EQ(saved, soundFile(c.savedRate));
}

// The cases with a click start from the opposite quality: "44" for low and "22" for high. The
// saved rate can then only match if the click was taken over.
INSTANTIATE_TEST_SUITE_P(UtilityEndToEnd, SoundPage,
                         ::testing::Values(SoundCase{"NeverOpenedKeepsLow", "22", false, 0, false, "22"},
                                           SoundCase{"NeverOpenedKeepsHigh", "44", false, 0, true, "44"},
                                           SoundCase{"WithoutFileShowsHigh", nullptr, true, 0, true, "44"},
                                           SoundCase{"LowChosen", "44", true, IDC_SOUND_LOW, true, "22"},
                                           SoundCase{"HighChosen", "22", true, IDC_SOUND_HIGH, false, "44"}),
                         caseName<SoundCase>);

// ---- Every way out but OK writes nothing, whatever was changed.

class LeavingWithoutOk : public UtilityEndToEnd, public ::testing::WithParamInterface<SheetExit> {};

TEST_P(LeavingWithoutOk, WritesNothing) {
    prepareFiles();
    open();
    ASSERT_TRUE(sheet->found());
    // Changes on both pages, each away from the prepared files: another size, vertical sync, and
    // high sound where the file holds "22". Had any of them been saved, the comparison at the end
    // would show it.
    page().choose(IDC_RESOLUTION, 1);
    page().click(IDC_VSYNC);
    sheet->selectTab(1);
    page().click(IDC_SOUND_HIGH);
    ((*sheet).*GetParam().leave)();
    EXPECT_TRUE(process->finish().empty());
    expectNothingWritten();
}

// The exits come from the same list as in the tests of the driving layer, so a way of leaving
// added there is tested here too.
INSTANTIATE_TEST_SUITE_P(UtilityEndToEnd, LeavingWithoutOk, ::testing::ValuesIn(exitsWithoutOk()),
                         caseName<SheetExit>);

// ---- A save that fails is told, names the file and why, and keeps the sheet open: the old
// files stay whole and the first run is still to come, also once the player cancels.

struct SaveFailure {
    const char* name;
    // Blocks the save in the prepared folder; returns what the player is told.
    std::wstring (*arrange)(const ConfigGameFolder& folder);
};
void PrintTo(const SaveFailure& c, std::ostream* out) { *out << c.name; }

class FailedSaves : public UtilityEndToEnd, public ::testing::WithParamInterface<SaveFailure> {};

// One spelling of the path for blocking the file, for the expected message and for lifting the
// block again.
std::wstring dataRendererFile(const ConfigGameFolder& folder) { return folder.dataFolder() + L"\\rcfg.xml"; }

TEST_P(FailedSaves, AreToldAndLeaveTheSheetOpenTheFilesWholeAndTheFirstRunToCome) {
    prepareFiles();
    // Has to run before the program starts, so that the block is in place when OK tries to save.
    const std::wstring told = GetParam().arrange(*folder);
    // Taken after the arrangement, because one case removes the file. The value is then empty, and
    // the check at the end expects the file to be still missing.
    const std::optional<std::string> renderer = folder->readData(L"rcfg.xml");
    open();
    ASSERT_TRUE(sheet->found());
    page().click(IDC_VSYNC);
    // Exactly one box, with the full text. pressOk() returns the boxes it met, so a second one
    // would fail the comparison.
    EXPECT_EQ(sheet->pressOk(), (std::vector<SeenMessageBox>{{utility_text::kCaption, told}}));
    EXPECT_TRUE(process->running());
    EXPECT_TRUE(IsWindowVisible(sheet->window()));
    // Read while the sheet is still open: the failed save must not have marked the first run as
    // done.
    EXPECT_EQ(folder->firstRun(), 1u);

    sheet->pressCancel();
    EXPECT_TRUE(process->finish().empty());
    // Windows refuses to delete a read-only file, so the attribute is taken off once the program
    // has ended. In the case without the file the call merely fails.
    SetFileAttributesW(dataRendererFile(*folder).c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(folder->firstRun(), 1u);
    EXPECT_EQ(folder->readData(L"rcfg.xml"), renderer);
    // In the second case the sound file was saved before or after the failure, but its page was
    // never opened, so the content is the same.
    EXPECT_EQ(folder->readData(L"scfg.xml"), soundFile("22"));
    // A blocked file in the data folder must not make the program save to the shared folder
    // instead.
    EXPECT_EQ(folder->readShared(L"rcfg.xml"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    UtilityEndToEnd, FailedSaves,
    ::testing::Values(SaveFailure{"ReadOnlySettingsFile",
                                  [](const ConfigGameFolder& folder) {
                                      // A read-only file can still be read, so the sheet opens
                                      // normally and the trouble starts only with the save.
                                      SetFileAttributesW(dataRendererFile(folder).c_str(),
                                                         FILE_ATTRIBUTE_READONLY);
                                      return L"The settings could not be saved to \"" +
                                             dataRendererFile(folder) + L"\".\nAccess denied.";
                                  }},
                      // Without a renderer file in the data folder it goes to the shared folder, where a file
                      // stands in the way. (The sound file in the data folder is saved.)
                      SaveFailure{"FolderThatCannotBeCreated",
                                  [](const ConfigGameFolder& folder) {
                                      folder.removeData(L"rcfg.xml");
                                      const std::filesystem::path shared(folder.sharedDataFolder());
                                      // The parent must exist, or the blocking file could not be
                                      // created in it.
                                      std::filesystem::create_directories(shared.parent_path());
                                      // The temporary stream is closed at the end of the
                                      // statement, so the file is complete before the program
                                      // starts. It takes the folder's own path, and a folder
                                      // cannot be created where a file has that name.
                                      std::ofstream(shared) << "in the way";
                                      // The path as the message spells it: the same parent with
                                      // the product's name after it. It appears twice in the text,
                                      // once with the file and once alone.
                                      const std::wstring shown =
                                          shared.parent_path().wstring() + L"\\" + folder.product();
                                      return L"The settings could not be saved to \"" + shown +
                                             L"\\rcfg.xml\".\nThe folder \"" + shown +
                                             L"\" cannot be created: File already exists.";
                                  }}),
    caseName<SaveFailure>);

// ---- Start-up failures: one warning with the program's name as caption, no sheet, nothing
// written.

struct StartupFailure {
    const char* name;
    // Breaks a single thing in a folder that is otherwise complete, so the warning can be traced
    // to it. The lambdas below capture nothing and therefore convert to this plain function
    // pointer.
    void (*arrange)(const ConfigGameFolder& folder);
    const wchar_t* text;
};
void PrintTo(const StartupFailure& c, std::ostream* out) { *out << c.name; }

class StartupFailures : public UtilityEndToEnd, public ::testing::WithParamInterface<StartupFailure> {};

TEST_P(StartupFailures, ShowOneWarningAndWriteNothing) {
    prepareFiles();
    GetParam().arrange(*folder);
    // No sheet will come, so the test does not wait for one and goes straight to the end of the
    // process.
    start();
    // The list holds the boxes shown until the exit, so one entry means one warning and no second
    // failure after it.
    EXPECT_EQ(process->finish(), (std::vector<SeenMessageBox>{{utility_text::kCaption, GetParam().text}}));
    expectNothingWritten();
}

// A missing module and a module whose factory is null give the same text. On the renderer's side a
// missing library, entry point, factory and description each have their own.
INSTANTIATE_TEST_SUITE_P(
    UtilityEndToEnd, StartupFailures,
    ::testing::Values(StartupFailure{"NoGameModule", [](const ConfigGameFolder& f) { f.removeGameModule(); },
                                     L"Can't create game module factory"},
                      StartupFailure{"GameModuleWithoutFactory",
                                     [](const ConfigGameFolder& f) { f.configureModule("factory=null"); },
                                     L"Can't create game module factory"},
                      StartupFailure{"NoApplicationInformation",
                                     [](const ConfigGameFolder& f) { f.configureModule("info=null"); },
                                     L"Error reading application information"},
                      StartupFailure{"NoRenderer", [](const ConfigGameFolder& f) { f.removeRenderer(); },
                                     L"Can't load renderer library"},
                      StartupFailure{
                          "RendererWithoutFactoryEntry",
                          [](const ConfigGameFolder& f) { f.useLibraryAsRenderer(L"NoFactoryLibrary.dll"); },
                          L"Factory function not found in renderer library"},
                      StartupFailure{"NullRendererFactory",
                                     [](const ConfigGameFolder& f) { f.configureRenderer("factory=null"); },
                                     L"Can't create renderer factory"},
                      StartupFailure{"NullRendererDescription",
                                     [](const ConfigGameFolder& f) { f.configureRenderer("desc=null"); },
                                     L"Error creating renderer descriptor"},
                      StartupFailure{"NoVideoMode",
                                     [](const ConfigGameFolder& f) {
                                         // Each size misses 800x600 in at least one direction:
                                         // 640x480 in both, 1024x576 and 800x599 in height,
                                         // 799x600 in width. The last two miss by a single pixel,
                                         // which fixes the limit exactly.
                                         f.configureRenderer("sizes=640x480,1024x576,799x600,800x599");
                                     },
                                     utility_text::kNoVideoMode}),
    caseName<StartupFailure>);

// ---- The command line: whole arguments, exactly as written; the warning comes first.

struct CommandLineCase {
    const char* name;
    const wchar_t* arguments;
    // The warning stands before the sheet and has to be answered before the sheet can be waited
    // for.
    bool warnsFirst;
    // True if the page must show the fitting profile in place of the file's settings.
    bool choosesAutomatically;
};
void PrintTo(const CommandLineCase& c, std::ostream* out) { *out << c.name; }

class CommandLine : public UtilityEndToEnd, public ::testing::WithParamInterface<CommandLineCase> {};

TEST_P(CommandLine, HonoursOnlyTheExactSwitches) {
    const CommandLineCase& c = GetParam();
    prepareFiles();
    start(c.arguments);
    if (c.warnsFirst) {
        EXPECT_EQ(process->nextMessageBox(),
                  (SeenMessageBox{utility_text::kCaption, utility_text::kOutOfVideoMemory}));
    }
    sheet.emplace(DrivenSheet::waitFor(*process));
    ASSERT_TRUE(sheet->found());
    // The settings file exists in both situations, so seeing the profile's values proves that the
    // switch overrides the file.
    EXPECT_EQ(VideoPageView::of(page()), c.choosesAutomatically ? fittingProfileView() : kFileView);
    sheet->pressCancel();
    // An unexpected warning in a case that should have none would be in this list.
    EXPECT_TRUE(process->finish().empty());
    // Settings chosen by the switch are only shown. After Cancel the files are still the prepared
    // ones.
    expectNothingWritten();
}

// The quotes are gone once the command line is split into arguments, so the quoted switch counts.
// Capitals, a dash or "=1" make a different argument, which is ignored like "other". The two
// switches work together in either order.
INSTANTIATE_TEST_SUITE_P(
    UtilityEndToEnd, CommandLine,
    ::testing::Values(CommandLineCase{"None", L"", false, false},
                      CommandLineCase{"Autodetect", L"/autodetect", false, true},
                      CommandLineCase{"QuotedAutodetect", L"\"/autodetect\"", false, true},
                      CommandLineCase{"AutodetectInCapitals", L"/AUTODETECT", false, false},
                      CommandLineCase{"AutodetectWithDash", L"-autodetect", false, false},
                      CommandLineCase{"AutodetectWithValue", L"/autodetect=1", false, false},
                      CommandLineCase{"OutOfVideoMemory", L"/outofvideomem", true, false},
                      CommandLineCase{"OutOfVideoMemoryInCapitals", L"/OutOfVideoMem", false, false},
                      CommandLineCase{"OutOfVideoMemoryWithDash", L"-outofvideomem", false, false},
                      CommandLineCase{"Both", L"/outofvideomem /autodetect", true, true},
                      CommandLineCase{"BothOtherOrder", L"other /autodetect /outofvideomem", true, true}),
    caseName<CommandLineCase>);

TEST_F(UtilityEndToEnd, AutodetectWithoutAFittingProfileWarnsAndShowsTheLowestSettings) {
    // Replaces the fitting profiles that prepareFiles() wrote. The rates are given for all sizes
    // here, so 800x600 has 75 as well.
    prepareFiles("rates=60,75").writeData(L"profiles.xml", kForeignProfiles);
    start(L"/autodetect");
    // This warning also comes before the sheet, so it is answered first.
    EXPECT_EQ(process->nextMessageBox(),
              (SeenMessageBox{utility_text::kCaption, utility_text::kAutodetectFailed}));
    sheet.emplace(DrivenSheet::waitFor(*process));
    ASSERT_TRUE(sheet->found());
    // The size is the same as in the settings file, but the rate of 75 and the fourth value of 1
    // differ from kFileView. The page therefore shows the program's lowest settings, with the
    // highest rate of that size, and not the file.
    EXPECT_EQ(VideoPageView::of(page()),
              (VideoPageView{L"800x600", 75, false, 1, L"(vypnuto)", L"(vypnuto)", 0, 0}));
    sheet->pressCancel();
    EXPECT_TRUE(process->finish().empty());
    expectNothingWritten();
}

}  // namespace
