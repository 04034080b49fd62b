// The video page of config.exe as a player meets it: what it offers for the test renderer's
// adapter, what it shows of "rcfg.xml", and what OK saves back, byte for byte.

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UtilityTest.h"
#include "support/CaseName.h"

namespace {

class VideoPageEndToEnd : public UtilityTest {
protected:
    // The utility over `settings` in the data folder, the renderer set up by `rendererLines`.
    void openWith(const std::string& rendererLines, const RendererFile& settings) {
        prepare(rendererLines).writeRenderer(settings);
        folder->writeSound("44");
        open();
    }
    // Read after confirm(), which waits for the utility to finish, so the comparison sees the file
    // as OK left it.
    std::optional<std::string> saved() const { return folder->readData(L"rcfg.xml"); }
};

// ---- Resolutions: sizes below 800x600 are dropped, duplicates kept, in the reported order.

struct ResolutionCase {
    const char* name;
    unsigned width, height;  // in the file
    int selection;
    unsigned savedWidth, savedHeight;
};
void PrintTo(const ResolutionCase& c, std::ostream* out) { *out << c.name; }

class Resolutions : public VideoPageEndToEnd, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(Resolutions, ShowsTheSizesOfAtLeast800x600AndSavesTheSelectedOne) {
    const ResolutionCase& c = GetParam();
    RendererFile settings;
    settings.width = c.width;
    settings.height = c.height;
    // 799x600 and 800x599 each miss the limit by one pixel in one dimension, and 1024x576 is wide
    // enough but too low. With 640x480 also gone, four items remain, at 0 to 3, with 1024x768 at
    // both 1 and 2.
    openWith("sizes=640x480,800x600,1024x768,1024x576,1024x768,799x600,800x599,1280x1024", settings);
    ASSERT_TRUE(sheet->found());
    const ComboState list = page().combo(IDC_RESOLUTION);
    EXPECT_EQ(list.texts(), (std::vector<std::wstring>{L"800x600", L"1024x768", L"1024x768", L"1280x1024"}));
    EXPECT_EQ(list.selection, c.selection);
    confirm();
    // The expected file is built from the same settings that were written, with just the size
    // replaced. Comparing whole files therefore also catches a change to a setting this test did
    // not touch.
    settings.width = c.savedWidth;
    settings.height = c.savedHeight;
    EXPECT_EQ(saved(), settings.bytes());
}

// 1600x1200 is not reported at all and 1024x576 is dropped for its height, so neither has an item.
// Both select item 0, and OK then overwrites the file's size with 800x600 although the player
// chose nothing. For 1024x768 the first match, item 1, wins over item 2.
INSTANTIATE_TEST_SUITE_P(
    VideoPageEndToEnd, Resolutions,
    ::testing::Values(ResolutionCase{"Offered", 1280, 1024, 3, 1280, 1024},
                      ResolutionCase{"FirstOfDuplicates", 1024, 768, 1, 1024, 768},
                      ResolutionCase{"NotOfferedShowsAndSavesTheFirst", 1600, 1200, 0, 800, 600},
                      ResolutionCase{"DroppedSizeShowsTheFirst", 1024, 576, 0, 800, 600}),
    caseName<ResolutionCase>);

// ---- Refresh rates of the selected size: the default first, then ascending, no 0, no repeats.

struct RefreshRateCase {
    const char* name;
    const char* rates;  // of 1024x768
    unsigned fileRate;
    std::vector<ComboItem> items;
    int selection;
    unsigned savedRate;
};
void PrintTo(const RefreshRateCase& c, std::ostream* out) { *out << c.name; }

class RefreshRates : public VideoPageEndToEnd, public ::testing::WithParamInterface<RefreshRateCase> {};

TEST_P(RefreshRates, ListsTheRatesOfTheSizeAndSavesTheSelectedOne) {
    const RefreshRateCase& c = GetParam();
    RendererFile settings;
    settings.refreshRate = c.fileRate;
    // The size is left as RendererFile sets it, so the case depends on that being 1024x768, the
    // size these rates are given for.
    openWith(std::string("rates.1024x768=") + c.rates, settings);
    ASSERT_TRUE(sheet->found());
    const ComboState list = page().combo(IDC_REFRESH_RATE);
    EXPECT_EQ(list.items, c.items);
    EXPECT_EQ(list.selection, c.selection);
    confirm();
    settings.refreshRate = c.savedRate;
    EXPECT_EQ(saved(), settings.bytes());
}

// What remains of 75,60,0,60,85 once the 0 and the second 60 are dropped and the rest is sorted.
// An item's data is the rate that is saved for it; the default entry carries 0.
const std::vector<ComboItem> kSortedRates = {
    {utility_text::kDefaultRefreshRate, 0}, {L"60", 60}, {L"75", 75}, {L"85", 85}};

// A rate of 70 has no item, so the default at index 0 is selected and OK replaces the 70 with 0.
// The same happens to 60 when the size reports no rates, where the default is the single entry.
INSTANTIATE_TEST_SUITE_P(
    VideoPageEndToEnd, RefreshRates,
    ::testing::Values(RefreshRateCase{"Offered", "75,60,0,60,85", 75, kSortedRates, 2, 75},
                      RefreshRateCase{"NotOfferedShowsTheDefault", "75,60,0,60,85", 70, kSortedRates, 0, 0},
                      RefreshRateCase{"Default", "75,60,0,60,85", 0, kSortedRates, 0, 0},
                      RefreshRateCase{"NoRates", "", 60, {{utility_text::kDefaultRefreshRate, 0}}, 0, 0}),
    caseName<RefreshRateCase>);

// ---- Choosing another size keeps the chosen rate when the size has it.

struct SizeChangeCase {
    const char* name;
    unsigned fileRate;  // at 800x600, which offers 60 and 75
    LPARAM shownRate;   // at 1024x768, which offers 60 and 85
};
void PrintTo(const SizeChangeCase& c, std::ostream* out) { *out << c.name; }

class SizeChange : public VideoPageEndToEnd, public ::testing::WithParamInterface<SizeChangeCase> {};

TEST_P(SizeChange, KeepsTheRateWhenTheNewSizeHasIt) {
    const SizeChangeCase& c = GetParam();
    RendererFile settings;
    settings.width = 800;
    settings.height = 600;
    settings.refreshRate = c.fileRate;
    // The sizes have 60 in common, while 75 belongs to the first and 85 to the second, so one case
    // can keep its rate and the other must lose it. The second list is given unsorted to show that
    // it is sorted again after the change.
    openWith("rates.800x600=60,75\nrates.1024x768=85,60", settings);
    ASSERT_TRUE(sheet->found());
    // Item 1 is 1024x768, as the size expected in the saved file below confirms. Choosing it has
    // to refill the rate list, which is read afresh on the next line.
    page().choose(IDC_RESOLUTION, 1);
    const ComboState rates = page().combo(IDC_REFRESH_RATE);
    EXPECT_EQ(rates.items,
              (std::vector<ComboItem>{{utility_text::kDefaultRefreshRate, 0}, {L"60", 60}, {L"85", 85}}));
    // Stops the test when nothing is selected, since -1 would index outside the vector on the next
    // line.
    ASSERT_GE(rates.selection, 0);
    EXPECT_EQ(rates.items[rates.selection].data, c.shownRate);
    confirm();
    settings.width = 1024;
    settings.height = 768;
    // The selected item's data is what reaches the file: 60 stays 60, while 75, which 1024x768
    // lacks, turns into the default's 0.
    settings.refreshRate = static_cast<unsigned>(c.shownRate);
    EXPECT_EQ(saved(), settings.bytes());
}

INSTANTIATE_TEST_SUITE_P(VideoPageEndToEnd, SizeChange,
                         ::testing::Values(SizeChangeCase{"RateKept", 60, 60},
                                           SizeChangeCase{"RateDropped", 75, 0}),
                         caseName<SizeChangeCase>);

// ---- HDR: "Zapnuto" only with full-HDR support; a full-HDR file stays full HDR.

struct HdrCase {
    const char* name;
    const char* fullHdr;
    int fileMode;
    int selection;
};
void PrintTo(const HdrCase& c, std::ostream* out) { *out << c.name; }

class Hdr : public VideoPageEndToEnd, public ::testing::WithParamInterface<HdrCase> {};

TEST_P(Hdr, OffersFullHdrOnlyWithSupportAndKeepsTheFileValue) {
    const HdrCase& c = GetParam();
    RendererFile settings;
    settings.hdrMode = c.fileMode;
    openWith(std::string("fullHdr=") + c.fullHdr, settings);
    ASSERT_TRUE(sheet->found());
    std::vector<std::wstring> items = {L"Vypnuto", L"Jednoduché"};
    // The third item depends on the renderer's support and not on the mode in the file, so a file
    // with mode 2 does not bring the item back by itself.
    if (std::string(c.fullHdr) == "1")
        items.push_back(L"Zapnuto");
    const ComboState list = page().combo(IDC_HDR);
    EXPECT_EQ(list.texts(), items);
    EXPECT_EQ(list.selection, c.selection);
    confirm();
    // The settings are compared unchanged. This matters most for FullWithoutFullSupport, where
    // nothing is selected: OK has to leave mode 2 in the file and not write the missing selection
    // over it.
    EXPECT_EQ(saved(), settings.bytes());
}

// The item index equals the mode number, 0 to 2. Without support the list ends at index 1, so mode
// 2 has no item to select and the selection reads -1.
INSTANTIATE_TEST_SUITE_P(VideoPageEndToEnd, Hdr,
                         ::testing::Values(HdrCase{"Off", "1", 0, 0}, HdrCase{"Simple", "1", 1, 1},
                                           HdrCase{"Full", "1", 2, 2},
                                           HdrCase{"SimpleWithoutFullSupport", "0", 1, 1},
                                           HdrCase{"FullWithoutFullSupport", "0", 2, -1}),
                         caseName<HdrCase>);

TEST_F(VideoPageEndToEnd, TheChosenHdrModeIsSaved) {
    RendererFile settings;
    settings.hdrMode = 1;
    // No renderer lines are given, so this relies on the test renderer supporting full HDR by
    // default; otherwise item 2 would not exist.
    openWith("", settings);
    ASSERT_TRUE(sheet->found());
    page().choose(IDC_HDR, 2);
    confirm();
    settings.hdrMode = 2;
    EXPECT_EQ(saved(), settings.bytes());
}

// ---- The two spinners: range, shown text at each step, the value saved.

struct SpinnerCase {
    const char* name;
    const char* rendererLines;
    int hdrMode;
    // Antialiasing is stored as a level, anisotropy as a degree. The same number thus means
    // different things: level 3 shows as 8X, while degree 8 is what shows as 8X on the other
    // spinner.
    unsigned fileValue;
    int spinner;
    // Lowest position, highest position, current position, as read before the first step.
    UpDownState shown;
    // The sign gives the direction and the size the number of single steps; 0 checks the opening
    // state and goes straight to OK.
    int steps;
    std::vector<std::wstring> texts;  // the field's text now, then after each step
    // For antialiasing this is the final position itself, for anisotropy the power of two it
    // stands for: position 4 saves 4 in the one case and 16 in the other.
    unsigned saved;
};
void PrintTo(const SpinnerCase& c, std::ostream* out) { *out << c.name; }

class Spinners : public VideoPageEndToEnd, public ::testing::WithParamInterface<SpinnerCase> {};

// In LevelAboveTheRange, three levels give positions 0 to 2, so the file's 7 opens at 2 and reads
// "4X". Three steps down then read "2X", off and off again, because the last step meets the end of
// the range, and 0 is saved. The anisotropy degree 6 lies between two powers, opens at position 2
// as "4X" and is saved as 4.
TEST_P(Spinners, ShowTheRangeAndTextOfEachStepAndSaveTheLast) {
    const SpinnerCase& c = GetParam();
    const bool antialiasing = c.spinner == IDC_ANTIALIASING_SPIN;
    RendererFile settings;
    // The HDR mode is part of the case because the renderer can report a separate level count for
    // full HDR, as FullHdrLevels does: 2 levels end the range at 1 even though the plain count is
    // 9.
    settings.hdrMode = c.hdrMode;
    (antialiasing ? settings.antialiasing : settings.anisotropy) = c.fileValue;
    openWith(c.rendererLines, settings);
    ASSERT_TRUE(sheet->found());
    const int field = antialiasing ? IDC_ANTIALIASING : IDC_ANISOTROPY;
    EXPECT_EQ(page().upDown(c.spinner), c.shown);
    std::vector<std::wstring> texts = {page().text(field)};
    for (int step = 0; step < std::abs(c.steps); ++step) {
        // Moves by one position at a time so that the field's text can be recorded after each
        // step. A step past the end shows up as a repeated text.
        page().step(c.spinner, c.steps > 0 ? 1 : -1);
        texts.push_back(page().text(field));
    }
    EXPECT_EQ(texts, c.texts);
    confirm();
    (antialiasing ? settings.antialiasing : settings.anisotropy) = c.saved;
    EXPECT_EQ(saved(), settings.bytes());
}

// Short name for the off text, to keep the rows of the table below readable.
const wchar_t* const kOff = utility_text::kOff;

// A case a row, as the table reads.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    VideoPageEndToEnd, Spinners,
    ::testing::Values(
        SpinnerCase{"ThreeLevels", "levels=3", 0, 0, IDC_ANTIALIASING_SPIN, {0, 2, 0}, 3,
                    {kOff, L"2X", L"4X", L"4X"}, 2},
        SpinnerCase{"NineLevels", "levels=9", 0, 0, IDC_ANTIALIASING_SPIN, {0, 4, 0}, 5,
                    {kOff, L"2X", L"4X", L"8X", L"16X", L"16X"}, 4},
        SpinnerCase{"NoLevelCountGivesFour", "levels=0", 0, 3, IDC_ANTIALIASING_SPIN, {0, 4, 3}, 0,
                    {L"8X"}, 3},
        SpinnerCase{"FullHdrLevels", "levels=9\nlevelsFullHdr=2", 2, 0, IDC_ANTIALIASING_SPIN,
                    {0, 1, 0}, 2, {kOff, L"2X", L"2X"}, 1},
        SpinnerCase{"LevelAboveTheRange", "levels=3", 0, 7, IDC_ANTIALIASING_SPIN, {0, 2, 2}, -3,
                    {L"4X", L"2X", kOff, kOff}, 0},
        SpinnerCase{"AnisotropySixteen", "maxAnisotropy=16", 0, 0, IDC_ANISOTROPY_SPIN, {0, 4, 0}, 5,
                    {kOff, L"2X", L"4X", L"8X", L"16X", L"16X"}, 16},
        SpinnerCase{"AnisotropySixShowsFour", "maxAnisotropy=16", 0, 6, IDC_ANISOTROPY_SPIN, {0, 4, 2},
                    0, {L"4X"}, 4},
        SpinnerCase{"AnisotropyEight", "maxAnisotropy=8", 0, 8, IDC_ANISOTROPY_SPIN, {0, 3, 3}, -1,
                    {L"8X", L"4X"}, 4},
        SpinnerCase{"NoAnisotropy", "maxAnisotropy=1", 0, 0, IDC_ANISOTROPY_SPIN, {0, 0, 0}, 1,
                    {kOff, kOff}, 0}),
    caseName<SpinnerCase>);
// clang-format on

// ---- Changing HDR moves the antialiasing range; a level beyond the new end comes down.

struct HdrRangeCase {
    const char* name;
    unsigned fileLevel;  // with full HDR, whose range is 0-4
    UpDownState shown;   // after choosing "Jednoduché", whose range is 0-1
    const wchar_t* text;
};
void PrintTo(const HdrRangeCase& c, std::ostream* out) { *out << c.name; }

class HdrChange : public VideoPageEndToEnd, public ::testing::WithParamInterface<HdrRangeCase> {};

TEST_P(HdrChange, FitsTheAntialiasingLevelIntoTheNewRange) {
    const HdrRangeCase& c = GetParam();
    RendererFile settings;
    settings.hdrMode = 2;
    settings.antialiasing = c.fileLevel;
    // The range ends one below the level count, so five levels end it at 4 and two levels at 1.
    openWith("levels=2\nlevelsFullHdr=5", settings);
    ASSERT_TRUE(sheet->found());
    // The extra parentheses keep the preprocessor from splitting the braces at their commas, and
    // the cast is needed because braces reject narrowing from unsigned to int.
    EXPECT_EQ(page().upDown(IDC_ANTIALIASING_SPIN), (UpDownState{0, 4, static_cast<int>(c.fileLevel)}));
    page().choose(IDC_HDR, 1);
    EXPECT_EQ(page().upDown(IDC_ANTIALIASING_SPIN), c.shown);
    EXPECT_EQ(page().text(IDC_ANTIALIASING), c.text);
    confirm();
    settings.hdrMode = 1;
    // Antialiasing is saved as the spinner's position, so the position after the HDR change is the
    // expected file value. Level 3 comes down to 1, while 1 and 0 already fit and stay.
    settings.antialiasing = static_cast<unsigned>(c.shown.position);
    EXPECT_EQ(saved(), settings.bytes());
}

INSTANTIATE_TEST_SUITE_P(VideoPageEndToEnd, HdrChange,
                         ::testing::Values(HdrRangeCase{"Lowered", 3, {0, 1, 1}, L"2X"},
                                           HdrRangeCase{"Kept", 1, {0, 1, 1}, L"2X"},
                                           HdrRangeCase{"Off", 0, {0, 1, 0}, kOff}),
                         caseName<HdrRangeCase>);

// ---- Texture and light quality; values beyond the lists show as the highest quality.

TEST_F(VideoPageEndToEnd, QualityListsShowTheFileAndSaveTheChoice) {
    RendererFile settings;
    settings.textureQuality = 1;
    settings.lightmapQuality = 1;
    openWith("", settings);
    ASSERT_TRUE(sheet->found());
    const ComboState textures = page().combo(IDC_TEXTURE_QUALITY);
    const ComboState lights = page().combo(IDC_LIGHT_QUALITY);
    EXPECT_EQ(textures.texts(), (std::vector<std::wstring>{L"Nízká", L"Vysoká"}));
    // The file counts quality downwards with 0 as the best, while the lists go from low to high.
    // Texture value 1 is therefore item 0 of two, and light value 1 is item 1 of three, the middle
    // in either direction.
    EXPECT_EQ(textures.selection, 0);
    EXPECT_EQ(lights.texts(), (std::vector<std::wstring>{L"Nízká", L"Střední", L"Vysoká"}));
    EXPECT_EQ(lights.selection, 1);
    page().choose(IDC_TEXTURE_QUALITY, 1);
    page().choose(IDC_LIGHT_QUALITY, 0);
    confirm();
    // The same reversal on the way out: the last texture item saves 0, and the first light item
    // saves 2.
    settings.textureQuality = 0;
    settings.lightmapQuality = 2;
    EXPECT_EQ(saved(), settings.bytes());
}

TEST_F(VideoPageEndToEnd, QualitiesBeyondTheListsShowAndSaveAsHighest) {
    RendererFile settings;
    settings.textureQuality = 5;
    settings.lightmapQuality = 7;
    openWith("", settings);
    ASSERT_TRUE(sheet->found());
    EXPECT_EQ(page().combo(IDC_TEXTURE_QUALITY).selection, 1);
    EXPECT_EQ(page().combo(IDC_LIGHT_QUALITY).selection, 2);
    confirm();
    // Out-of-range values do not survive OK. The last items are selected, so 5 and 7 are both
    // replaced by 0, the file's value for the highest quality.
    settings.textureQuality = 0;
    settings.lightmapQuality = 0;
    EXPECT_EQ(saved(), settings.bytes());
}

// ---- Vertical synchronisation: a new "VSync" goes after the settings that were there.

TEST_F(VideoPageEndToEnd, VSyncTickedIsAppendedAndUntickedIsRemoved) {
    RendererFile settings;
    openWith("", settings);
    ASSERT_TRUE(sheet->found());
    EXPECT_FALSE(page().checked(IDC_VSYNC));
    page().click(IDC_VSYNC);
    confirm();
    // The argument lists the lines expected after the existing settings; a leading tab and the
    // space before the slash are part of the comparison.
    EXPECT_EQ(saved(), settings.bytes({"\t<VSync />"}));

    // Second half, over the same game folder: the settings file is written anew with VSync in it,
    // and open() replaces the finished process and its sheet with new ones.
    settings.vsync = true;
    folder->writeRenderer(settings);
    open();
    ASSERT_TRUE(sheet->found());
    EXPECT_TRUE(page().checked(IDC_VSYNC));
    page().click(IDC_VSYNC);
    confirm();
    // Unticking has to take the element out altogether, so the result equals a file that never had
    // it.
    settings.vsync = false;
    EXPECT_EQ(saved(), settings.bytes());
}

// ---- "Nastavit automaticky": the profile of the adapter, or the lowest settings and a warning.

TEST_F(VideoPageEndToEnd, AutomaticSettingsTakeTheAdaptersProfile) {
    // openWith() would start the utility at once. Here profiles.xml has to be in the folder first,
    // so the steps are done one by one.
    prepare("rates.1024x768=60,75").writeRenderer(RendererFile{});
    folder->writeData(L"profiles.xml", kFittingProfiles);
    open();
    ASSERT_TRUE(sheet->found());
    // The click returns the message boxes it raised; none are expected when a profile fits the
    // adapter.
    EXPECT_TRUE(page().click(IDC_AUTODETECT).empty());
    EXPECT_EQ(VideoPageView::of(page()), fittingProfileView());
    confirm();
    RendererFile chosen;
    // The profile gives no rate; of the offered 60 and 75, the higher is expected in the file.
    chosen.refreshRate = 75;
    chosen.antialiasing = 1;
    chosen.anisotropy = 8;
    chosen.lightmapQuality = 0;
    chosen.textureQuality = 0;
    // VSync and HDR were not in the file: they follow the settings that were.
    EXPECT_EQ(saved(), chosen.bytes({"\t<VSync />", "\t<HDR />"}));
}

TEST_F(VideoPageEndToEnd, AutomaticSettingsWithoutAProfileWarnAndTakeTheLowest) {
    // VSync and antialiasing start switched on so that falling back to the lowest settings has
    // something visible to undo.
    RendererFile settings;
    settings.vsync = true;
    settings.antialiasing = 2;
    prepare("rates.800x600=60,75").writeRenderer(settings);
    folder->writeData(L"profiles.xml", kForeignProfiles);
    open();
    ASSERT_TRUE(sheet->found());
    EXPECT_EQ(page().click(IDC_AUTODETECT),
              (std::vector<SeenMessageBox>{{utility_text::kCaption, utility_text::kAutodetectFailed}}));
    // "Lowest" still means simple HDR, item 1, and not off. The rate is again the higher one
    // offered for the size, 75 and not 60.
    EXPECT_EQ(VideoPageView::of(page()), (VideoPageView{L"800x600", 75, false, 1, kOff, kOff, 0, 0}));
    confirm();
    // Starts from a fresh RendererFile and not from `settings`, so the VSync element must be gone
    // and antialiasing back at its starting value. HDR was not in the file and is therefore
    // appended.
    RendererFile lowest;
    lowest.width = 800;
    lowest.height = 600;
    lowest.refreshRate = 75;
    EXPECT_EQ(saved(), lowest.bytes({"\t<HDR simple=\"1\" />"}));
}

}  // namespace
