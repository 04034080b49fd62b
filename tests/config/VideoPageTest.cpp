// The video page over a test model: its lists and their item data, how the model's values show,
// the handlers, and what OK writes back.

#include <functional>
#include <string>
#include <vector>

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include "SettingsDialog.h"
#include "config/resource.h"
#include "support/DroppedList.h"
#include "support/MessageBoxWatch.h"

namespace {

using Texts = std::vector<std::wstring>;

// These tests set up `model` first and open the dialog afterwards: `model.fake` describes what the
// adapter offers, and `model.settings()` holds the values that the page shows and OK writes back.
class VideoPage : public SettingsDialogTest {};

TEST_F(VideoPage, ListsHoldTheirItemsAndItemData) {
    model.fake.sizes = {{640, 480}, {1024, 768}, {1024, 576}, {800, 600}, {1024, 768}, {1280, 1024}};
    // Deliberately unsorted, with a 0 and a repeated 60: the list is expected to drop both and
    // sort the rest behind the default entry.
    model.fake.rates[{1024, 768}] = {75, 0, 60, 85, 60};
    model.settings().width = 1024;
    model.settings().height = 768;
    open();
    EXPECT_EQ(items(IDC_HDR), (Texts{L"Vypnuto", L"Jednoduché", L"Zapnuto"}));
    EXPECT_EQ(items(IDC_TEXTURE_QUALITY), (Texts{L"Nízká", L"Vysoká"}));
    EXPECT_EQ(items(IDC_LIGHT_QUALITY), (Texts{L"Nízká", L"Střední", L"Vysoká"}));
    // Sizes below 800 x 600 are not offered; duplicates are, in the adapter's order.
    EXPECT_EQ(items(IDC_RESOLUTION), (Texts{L"1024x768", L"800x600", L"1024x768", L"1280x1024"}));
    EXPECT_EQ(items(IDC_REFRESH_RATE), (Texts{L"(původní nastavení)", L"60", L"75", L"85"}));
    // The data is the rate as a number, and the default entry's 0 is what the settings use for "no
    // particular rate".
    EXPECT_EQ(itemData(IDC_REFRESH_RATE), (std::vector<DWORD_PTR>{0, 60, 75, 85}));
}

TEST_F(VideoPage, WithoutFullHdrOffersTwoModesAndKeepsFullHdrOnOk) {
    model.fake.fullHdr = false;
    model.settings().hdrMode = HdrMode::Full;
    open();
    EXPECT_EQ(items(IDC_HDR), (Texts{L"Vypnuto", L"Jednoduché"}));
    // Full HDR has no item here, so the combo box reports CB_ERR, which is -1. OK must then leave
    // the mode as it was and not store the -1.
    EXPECT_EQ(selection(IDC_HDR), CB_ERR);
    pressOk();
    EXPECT_EQ(model.settings().hdrMode, HdrMode::Full);
}

// How the model's values show when the page opens.
struct ShownCase {
    const char* name;
    // Changes the model before the page opens; the page starts from whatever this leaves behind.
    std::function<void(TestSettingsModel&)> setUp;
    int resolution;  // selected items
    // Compared by text, since an index would depend on how many rates the selected size has.
    const wchar_t* refreshRate;
    int hdr;
    int texture;
    int light;
    const wchar_t* antialiasing;  // field texts
    const wchar_t* anisotropy;
};

void PrintTo(const ShownCase& c, std::ostream* out) { *out << c.name; }

// Each row starts from a fresh model and changes just what its name says, so the other columns
// keep the values of the "Defaults" row. The exceptions are consequences of the change itself.
const ShownCase kShownCases[] = {
    {"Defaults", [](TestSettingsModel&) {}, 0, L"(původní nastavení)", 0, 0, 0, L"(vypnuto)", L"(vypnuto)"},
    {"OfferedSizeAndRate",
     [](TestSettingsModel& m) {
         m.settings().width = 1024;
         m.settings().height = 768;
         m.settings().refreshRate = 100;
     },
     1, L"100", 0, 0, 0, L"(vypnuto)", L"(vypnuto)"},
    {"SizeNotOffered",
     [](TestSettingsModel& m) {
         // 1600x1200 is not in the list, so the first size is selected. The rate is then looked up
         // among that size's rates, where 75 exists, and so it is still shown.
         m.settings().width = 1600;
         m.settings().height = 1200;
         m.settings().refreshRate = 75;
     },
     0, L"75", 0, 0, 0, L"(vypnuto)", L"(vypnuto)"},
    {"RateNotOffered", [](TestSettingsModel& m) { m.settings().refreshRate = 85; }, 0, L"(původní nastavení)",
     0, 0, 0, L"(vypnuto)", L"(vypnuto)"},
    {"HighQualities",
     [](TestSettingsModel& m) {
         m.settings().textureQuality = TextureQuality::High;
         m.settings().lightmapQuality = LightmapQuality::Medium;
         m.settings().hdrMode = HdrMode::Simple;
     },
     0, L"(původní nastavení)", 1, 1, 1, L"(vypnuto)", L"(vypnuto)"},
    {"QualitiesOutOfRangeShowTheHighest",
     [](TestSettingsModel& m) {
         // Values outside the enumerations, made by casting. Each quality falls back to its list's
         // last item, 1 for textures and 2 for lights, unlike an unknown HDR mode, which selects
         // nothing.
         m.settings().textureQuality = static_cast<TextureQuality>(5);
         m.settings().lightmapQuality = static_cast<LightmapQuality>(7);
         m.settings().hdrMode = HdrMode::Full;
     },
     0, L"(původní nastavení)", 2, 1, 2, L"(vypnuto)", L"(vypnuto)"},
    {"HdrOutOfRangeLeavesTheList",
     [](TestSettingsModel& m) { m.settings().hdrMode = static_cast<HdrMode>(3); }, 0, L"(původní nastavení)",
     CB_ERR, 0, 0, L"(vypnuto)", L"(vypnuto)"},
    {"AnisotropyBetweenPowersShowsTheLowerOne", [](TestSettingsModel& m) { m.settings().anisotropy = 6; }, 0,
     L"(původní nastavení)", 0, 0, 0, L"(vypnuto)", L"4X"},
    // Unlike antialiasing, a degree above the adapter's shows (and stays) as it is.
    {"AnisotropyAboveTheAdapterShowsAsItIs", [](TestSettingsModel& m) { m.settings().anisotropy = 32; }, 0,
     L"(původní nastavení)", 0, 0, 0, L"(vypnuto)", L"32X"},
    {"AntialiasingAboveTheAdapterShowsItsHighest",
     [](TestSettingsModel& m) {
         // Three levels allow positions 0 to 2, so level 9 comes down to 2, whose text is "4X".
         m.settings().antialiasing = 9;
         m.fake.levels = 3;
     },
     0, L"(původní nastavení)", 0, 0, 0, L"4X", L"(vypnuto)"},
    {"AntialiasingInRange", [](TestSettingsModel& m) { m.settings().antialiasing = 3; }, 0,
     L"(původní nastavení)", 0, 0, 0, L"8X", L"(vypnuto)"},
};

class VideoPageShows : public VideoPage, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(VideoPageShows, TheModelsValues) {
    const ShownCase& c = GetParam();
    // Has to run before open(), because the controls are filled from the model as the page opens.
    c.setUp(model);
    open();
    EXPECT_EQ(selection(IDC_RESOLUTION), c.resolution);
    EXPECT_EQ(selectedText(IDC_REFRESH_RATE), c.refreshRate);
    EXPECT_EQ(selection(IDC_HDR), c.hdr);
    EXPECT_EQ(selection(IDC_TEXTURE_QUALITY), c.texture);
    EXPECT_EQ(selection(IDC_LIGHT_QUALITY), c.light);
    EXPECT_EQ(text(IDC_ANTIALIASING), c.antialiasing);
    EXPECT_EQ(text(IDC_ANISOTROPY), c.anisotropy);
}

INSTANTIATE_TEST_SUITE_P(VideoPage, VideoPageShows, ::testing::ValuesIn(kShownCases),
                         [](const ::testing::TestParamInfo<ShownCase>& info) {
                             // gtest builds the test's name from this, so the names in the table
                             // must be unique and made of letters and digits.
                             return std::string(info.param.name);
                         });

// The closed field keeps the template's width, whose text area is too narrow for
// "(původní nastavení)"; the open list shows every item whole, also beside the scroll bar that
// an adapter with more rates than the list shows at once gives it.
TEST_F(VideoPage, RefreshRateListOpensWideEnoughForItsLongestItem) {
    // Adds fifty rates to the size selected at the start, enough for the opened list to need its
    // scroll bar, which takes width away from the items.
    for (DWORD rate = 50; rate < 100; ++rate)
        model.fake.rates[{800, 600}].push_back(rate);
    open();
    const HWND list = GetDlgItem(videoPage(), IDC_REFRESH_RATE);
    const int longest = widestTextWidth(list, items(IDC_REFRESH_RATE));
    // 70 is a width in dialog units. MapDialogRect turns it into pixels for this dialog's font, so
    // the check holds whatever the font or display scaling.
    RECT templateWidth = {0, 0, 70, 0};
    MapDialogRect(videoPage(), &templateWidth);
    COMBOBOXINFO field = {};
    // GetComboBoxInfo fails unless the structure's size is filled in first.
    field.cbSize = sizeof(field);
    ASSERT_TRUE(GetComboBoxInfo(list, &field));
    RECT whole = {};
    GetWindowRect(list, &whole);
    // The closed control must not have been widened. Its text area, rcItem, is narrower still
    // because of the drop-down button, and the next check confirms that the longest item does not
    // fit there.
    EXPECT_EQ(whole.right - whole.left, templateWidth.right);
    EXPECT_LT(field.rcItem.right - field.rcItem.left, longest);
    // Item texts start a pixel into the list.
    EXPECT_GT(openListInsideWidth(list), longest);
}

TEST_F(VideoPage, ResolutionChangeKeepsTheRateWhenTheNewSizeHasIt) {
    model.settings().refreshRate = 75;
    open();
    // 1024x768 also offers 75, so the choice survives even though the list has been refilled.
    choose(IDC_RESOLUTION, 1);
    EXPECT_EQ(items(IDC_REFRESH_RATE), (Texts{L"(původní nastavení)", L"75", L"100"}));
    EXPECT_EQ(selectedText(IDC_REFRESH_RATE), L"75");
    // 1280x1024 offers just 60. The 75 has nowhere to go, so the default entry is selected and OK
    // saves 0.
    choose(IDC_RESOLUTION, 2);
    EXPECT_EQ(items(IDC_REFRESH_RATE), (Texts{L"(původní nastavení)", L"60"}));
    EXPECT_EQ(selection(IDC_REFRESH_RATE), 0);
    pressOk();
    EXPECT_EQ(model.settings().width, 1280u);
    EXPECT_EQ(model.settings().height, 1024u);
    EXPECT_EQ(model.settings().refreshRate, 0u);
}

// The antialiasing spinner's range for the adapter's level count, and the texts on the way up.
struct AntialiasingCase {
    DWORD levels;
    // The highest position, one below the level count but at most 4: three levels give 2, while
    // five and nine both give 4.
    int top;
    Texts textsGoingUp;  // after each of five presses
};

void PrintTo(const AntialiasingCase& c, std::ostream* out) { *out << c.levels << " levels"; }

class AntialiasingRange : public VideoPage, public ::testing::WithParamInterface<AntialiasingCase> {};

TEST_P(AntialiasingRange, FollowsTheAdaptersLevels) {
    const AntialiasingCase& c = GetParam();
    model.fake.levels = c.levels;
    open();
    EXPECT_EQ(range(IDC_ANTIALIASING_SPIN), std::make_pair(0, c.top));
    Texts shown;
    // Five presses are one more than the widest range, 0 to 4, can take. The stop at the top
    // therefore shows as a repeated text in each case.
    for (int press = 0; press < 5; ++press) {
        pressKey(IDC_ANTIALIASING, VK_UP);
        shown.push_back(text(IDC_ANTIALIASING));
    }
    EXPECT_EQ(shown, c.textsGoingUp);
    pressOk();
    // The position is stored as it is, so the value saved after the presses equals the top of the
    // range.
    EXPECT_EQ(model.settings().antialiasing, static_cast<DWORD>(c.top));
}

INSTANTIATE_TEST_SUITE_P(VideoPage, AntialiasingRange,
                         ::testing::Values(AntialiasingCase{1,
                                                            0,
                                                            {L"(vypnuto)", L"(vypnuto)", L"(vypnuto)",
                                                             L"(vypnuto)", L"(vypnuto)"}},
                                           AntialiasingCase{3, 2, {L"2X", L"4X", L"4X", L"4X", L"4X"}},
                                           AntialiasingCase{5, 4, {L"2X", L"4X", L"8X", L"16X", L"16X"}},
                                           AntialiasingCase{9, 4, {L"2X", L"4X", L"8X", L"16X", L"16X"}},
                                           // No levels at all: the unsigned count less one is above 4.
                                           AntialiasingCase{0, 4, {L"2X", L"4X", L"8X", L"16X", L"16X"}}));

TEST_F(VideoPage, HdrChangeLowersAnAntialiasingLevelThatNoLongerFits) {
    // The two counts apply to different HDR modes: five levels with full HDR give positions 0 to
    // 4, two levels otherwise give 0 to 1.
    model.fake.levelsWithFullHdr = 5;
    model.fake.levels = 2;
    model.settings().hdrMode = HdrMode::Full;
    model.settings().antialiasing = 3;
    open();
    EXPECT_EQ(text(IDC_ANTIALIASING), L"8X");
    choose(IDC_HDR, 1);
    EXPECT_EQ(range(IDC_ANTIALIASING_SPIN), std::make_pair(0, 1));
    EXPECT_EQ(position(IDC_ANTIALIASING_SPIN), 1);
    EXPECT_EQ(text(IDC_ANTIALIASING), L"2X");
    // Back to full HDR: the range widens, the level stays.
    choose(IDC_HDR, 2);
    EXPECT_EQ(range(IDC_ANTIALIASING_SPIN), std::make_pair(0, 4));
    EXPECT_EQ(text(IDC_ANTIALIASING), L"2X");
    pressOk();
    EXPECT_EQ(model.settings().hdrMode, HdrMode::Full);
    // The lowered level is final. The original 3 would fit again under full HDR, but the page does
    // not remember it, so 1 is saved.
    EXPECT_EQ(model.settings().antialiasing, 1u);
}

TEST_F(VideoPage, AnisotropyStepsThroughPowersOfTwoUpToTheAdaptersMaximum) {
    open();
    EXPECT_EQ(range(IDC_ANISOTROPY_SPIN), std::make_pair(0, 4));
    Texts shown;
    // The fifth press goes beyond position 4 and must leave "16X" in place.
    for (int press = 0; press < 5; ++press) {
        pressKey(IDC_ANISOTROPY, VK_UP);
        shown.push_back(text(IDC_ANISOTROPY));
    }
    EXPECT_EQ(shown, (Texts{L"2X", L"4X", L"8X", L"16X", L"16X"}));
    pressKey(IDC_ANISOTROPY, VK_DOWN);
    EXPECT_EQ(text(IDC_ANISOTROPY), L"8X");
    pressOk();
    // The degree is stored and not the position: after the step down the spinner stands at 3, and
    // 2 to the power of 3 is 8.
    EXPECT_EQ(model.settings().anisotropy, 8u);
}

TEST_F(VideoPage, AnisotropyBelowTwoHasOnlyTheOffPosition) {
    // A maximum of 1 allows no power of two from 2 upwards, so position 0 is the whole range and
    // pressing Up changes nothing.
    model.fake.maxAnisotropy = 1;
    open();
    EXPECT_EQ(range(IDC_ANISOTROPY_SPIN), std::make_pair(0, 0));
    pressKey(IDC_ANISOTROPY, VK_UP);
    EXPECT_EQ(text(IDC_ANISOTROPY), L"(vypnuto)");
}

// 6 opens at position 2, which stands for 4. OK writes that back although nobody touched the
// spinner, so the in-between value is lost.
TEST_F(VideoPage, AnisotropyBetweenPowersIsSavedAsTheLowerOne) {
    model.settings().anisotropy = 6;
    open();
    pressOk();
    EXPECT_EQ(model.settings().anisotropy, 4u);
}

TEST_F(VideoPage, OkWritesTheControlsIntoTheModel) {
    model.settings().width = 1600;  // not offered: the first size is saved
    model.settings().height = 1200;
    open();
    // The lists are for 800x600, the size shown in place of the missing one; its item 2 is the
    // rate 75, as the check below confirms.
    choose(IDC_REFRESH_RATE, 2);
    click(videoPage(), IDC_VSYNC);
    choose(IDC_HDR, 1);
    // Two presses here and one on the next line both end as 2 in the model, for different reasons:
    // antialiasing stores position 2, shown as "4X", while anisotropy stores the degree of
    // position 1, shown as "2X".
    pressKey(IDC_ANTIALIASING, VK_UP, 2);
    pressKey(IDC_ANISOTROPY, VK_UP);
    choose(IDC_TEXTURE_QUALITY, 1);
    choose(IDC_LIGHT_QUALITY, 1);
    pressOk();
    EXPECT_EQ(model.settings().width, 800u);
    EXPECT_EQ(model.settings().height, 600u);
    EXPECT_EQ(model.settings().refreshRate, 75u);
    EXPECT_TRUE(model.settings().vsync);
    EXPECT_EQ(model.settings().hdrMode, HdrMode::Simple);
    EXPECT_EQ(model.settings().antialiasing, 2u);
    EXPECT_EQ(model.settings().anisotropy, 2u);
    EXPECT_EQ(model.settings().textureQuality, TextureQuality::High);
    EXPECT_EQ(model.settings().lightmapQuality, LightmapQuality::Medium);
}

TEST_F(VideoPage, CancelWritesNothing) {
    open();
    choose(IDC_RESOLUTION, 2);
    click(videoPage(), IDC_VSYNC);
    dialog->PressButton(PSBTN_CANCEL);
    // 800 is the width the model started with. The choice of item 2 must have stayed in the
    // controls.
    EXPECT_EQ(model.settings().width, 800u);
    EXPECT_FALSE(model.settings().vsync);
}

TEST_F(VideoPage, AutomaticSettingsShowTheirResult) {
    // `model.detected` is what the model's detection yields; setting it changes nothing on the
    // page until the button is clicked.
    model.detected.width = 1024;
    model.detected.height = 768;
    model.detected.refreshRate = 100;
    model.detected.hdrMode = HdrMode::Full;
    model.detected.antialiasing = 2;
    open();
    // Created before the click so that a message box raised during it is caught; none is expected
    // here.
    MessageBoxWatch watch;
    click(videoPage(), IDC_AUTODETECT);
    EXPECT_EQ(model.detections, 1);
    EXPECT_TRUE(watch.shown.empty());
    EXPECT_EQ(selectedText(IDC_RESOLUTION), L"1024x768");
    EXPECT_EQ(selectedText(IDC_REFRESH_RATE), L"100");
    EXPECT_EQ(selection(IDC_HDR), 2);
    EXPECT_EQ(text(IDC_ANTIALIASING), L"4X");
}

TEST_F(VideoPage, AutodetectSwitchAppliesTheAutomaticSettingsAsThePageOpens) {
    model.detected.width = 1280;
    model.detected.height = 1024;
    ConfigSwitches switches;
    switches.autoDetect = true;
    // No button is pressed: the switch alone has to run the detection once while the page opens.
    open(switches);
    EXPECT_EQ(model.detections, 1);
    EXPECT_EQ(selectedText(IDC_RESOLUTION), L"1280x1024");

    // The first dialog is taken down before a second one is opened over the same model. Opened
    // without the switch, it must not detect again, so the count stays at 1.
    dialog->DestroyWindow();
    open();
    EXPECT_EQ(model.detections, 1);
}

TEST_F(VideoPage, AutomaticSettingsWithoutAFittingProfileSayAfterwards) {
    model.detectionFits = false;
    model.detected.hdrMode = HdrMode::Simple;
    // Starts from full HDR so that the simple mode found at the end can have come just from the
    // detected settings.
    model.settings().hdrMode = HdrMode::Full;
    open();
    MessageBoxWatch watch;
    click(videoPage(), IDC_AUTODETECT);
    EXPECT_EQ(watch.shown,
              (std::vector<SeenMessageBox>{{L"config",
                                            L"Failed to choose the optimal settings preset for your "
                                            L"video card. Minimum settings were selected."}}));
    // The warning does not stop the settings from being applied: the detected simple mode, item 1,
    // is shown.
    EXPECT_EQ(selection(IDC_HDR), 1);
}

TEST_F(VideoPage, NoVideoModeSaysSoAndQuits) {
    // 1024x576 is wide enough but not high enough, and 640x480 fails on both counts, so the
    // resolution list would be empty.
    model.fake.sizes = {{640, 480}, {1024, 576}};
    // Must exist before open(), because the message appears while the page is opening.
    MessageBoxWatch watch;
    open();
    EXPECT_EQ(watch.shown,
              (std::vector<SeenMessageBox>{
                  {L"config", L"Vaše grafická karta nepodporuje žádný z požadovaných videorežimů."}}));
    MSG quit;
    // Looks for WM_QUIT in this thread's queue and removes it. Left there, it would end the next
    // message loop that a later test runs on the thread.
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace
