// The settings utility's resource script as compiled: the page templates (controls, ids, order,
// positions, sizes, styles, texts, font) and the string table, in config.exe and in this test
// program, which carries the same script.

#include <string>
#include <vector>

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include "DialogTemplate.h"
#include "config/resource.h"
#include "foundation/Paths.h"
#include "foundation/Utf8.h"

bool operator==(const DialogItem& a, const DialogItem& b) {
    // Class names compare as the system compares them, whatever case the compiler wrote.
    return a.id == b.id && _wcsicmp(a.windowClass.c_str(), b.windowClass.c_str()) == 0 && a.text == b.text &&
           a.x == b.x && a.y == b.y && a.cx == b.cx && a.cy == b.cy && a.style == b.style;
}

void PrintTo(const DialogItem& item, std::ostream* out) {
    *out << "{" << item.id << ", " << toUtf8(item.windowClass) << ", \"" << toUtf8(item.text) << "\", "
         << item.x << "," << item.y << " " << item.cx << "x" << item.cy << ", style 0x" << std::hex
         << item.style << std::dec << "}";
}

namespace {

const DWORD kChild = WS_CHILD | WS_VISIBLE;
const DWORD kPageStyle = DS_SETFONT | WS_CHILD | WS_DISABLED | WS_CAPTION;
const DWORD kLabel = kChild | SS_LEFT | WS_GROUP;
const DWORD kGroupBox = kChild | BS_GROUPBOX;
const DWORD kDropDownList = kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
const DWORD kReadOnlyField = kChild | ES_LEFT | ES_READONLY | WS_BORDER | WS_TABSTOP;
const DWORD kSpinner = kChild | UDS_ARROWKEYS | UDS_AUTOBUDDY | UDS_ALIGNRIGHT;
// A tab stop that starts a group of controls, within which the arrow keys stay.
const DWORD kGroupTabStop = WS_GROUP | WS_TABSTOP;
const wchar_t* const kUpDown = L"msctls_updown32";

// A property page's template: its style, caption (the tab's text), size and font.
void expectPage(const DialogTemplate& page, const wchar_t* caption, short cx, short cy) {
    EXPECT_EQ(page.style, kPageStyle);
    EXPECT_EQ(page.caption, caption);
    EXPECT_EQ(page.cx, cx);
    EXPECT_EQ(page.cy, cy);
    EXPECT_EQ(page.pointSize, 8);
    EXPECT_EQ(page.font, L"MS Sans Serif");
}

// The module a test reads: "" for this program, else a program beside it, as a data file.
class ConfigResources : public ::testing::TestWithParam<const wchar_t*> {
protected:
    void SetUp() override {
        const std::wstring name = GetParam();
        module_ = name.empty() ? GetModuleHandleW(nullptr)
                               : LoadLibraryExW(combinePath(getModuleFolder(), name).c_str(), nullptr,
                                                LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module_, nullptr);
        loaded_ = !name.empty();
    }
    void TearDown() override {
        if (loaded_)
            FreeLibrary(module_);
    }
    std::wstring string(UINT id) const {
        const wchar_t* text = nullptr;
        const int length = LoadStringW(module_, id, reinterpret_cast<LPWSTR>(&text), 0);
        return length > 0 ? std::wstring(text, static_cast<std::size_t>(length)) : std::wstring();
    }

    HMODULE module_ = nullptr;
    bool loaded_ = false;
};

TEST_P(ConfigResources, VideoPageTemplate) {
    const DialogTemplate page = readDialogTemplate(module_, IDD_VIDEO_PAGE);
    expectPage(page, L"Obraz", 342, 121);
    const std::vector<DialogItem> expected = {
        {-1, L"Button", L"Základní nastavení", 5, 5, 160, 90, kGroupBox},
        {-1, L"Static", L"Rozlišení:", 10, 15, 36, 8, kLabel},
        {1000, L"ComboBox", L"", 90, 15, 70, 60, kDropDownList},
        {-1, L"Static", L"Obnovovací fr.:", 10, 30, 51, 8, kLabel},
        {1009, L"ComboBox", L"", 90, 30, 70, 60, kDropDownList},
        {1011, L"Button", L"VSync.", 90, 45, 39, 10, kChild | BS_AUTOCHECKBOX | kGroupTabStop},
        {-1, L"Static", L"HDR:", 10, 60, 19, 8, kLabel},
        {1022, L"ComboBox", L"", 90, 60, 70, 55, kDropDownList},
        {-1, L"Static", L"Antialiasing:", 10, 75, 38, 8, kLabel},
        {1001, L"Edit", L"", 90, 75, 60, 14, kReadOnlyField},
        {1010, kUpDown, L"", 150, 75, 11, 10, kSpinner},
        {-1, L"Button", L"Textury", 170, 5, 165, 90, kGroupBox},
        {-1, L"Static", L"Anisotropní filtrování:", 175, 15, 79, 8, kLabel},
        {1015, L"Edit", L"", 270, 15, 60, 14, kReadOnlyField},
        {1016, kUpDown, L"", 325, 15, 11, 10, kSpinner},
        {-1, L"Static", L"Kvalita textur:", 175, 30, 49, 8, kLabel},
        {1002, L"ComboBox", L"", 270, 30, 60, 60, kDropDownList},
        {-1, L"Static", L"Kvalita světel:", 175, 45, 54, 8, kLabel},
        {1004, L"ComboBox", L"", 270, 44, 60, 61, kDropDownList},
        {1012, L"Button", L"Nastavit automaticky", 5, 100, 165, 14, kChild | BS_PUSHBUTTON | kGroupTabStop},
    };
    EXPECT_EQ(page.items, expected);
}

TEST_P(ConfigResources, SoundPageTemplate) {
    const DialogTemplate page = readDialogTemplate(module_, IDD_AUDIO_PAGE);
    expectPage(page, L"Zvuk", 175, 21);
    // The radio buttons are one group, which Tab reaches (Wine moves the tab stop to the checked
    // one as it checks it, so the group's tab stop is tested here, not on the live page).
    const std::vector<DialogItem> expected = {
        {-1, L"Static", L"Kvalita", 5, 5, 24, 8, kLabel},
        {1020, L"Button", L"Nízká", 50, 5, 35, 10, kChild | BS_AUTORADIOBUTTON | kGroupTabStop},
        {1021, L"Button", L"Vysoká", 95, 5, 43, 10, kChild | BS_AUTORADIOBUTTON},
    };
    EXPECT_EQ(page.items, expected);
}

TEST_P(ConfigResources, StringTable) {
    const std::vector<std::wstring> expected = {
        L"Gloamery (Orvenna) - Konfigurace",
        L"Vaše grafická karta nepodporuje žádný z požadovaných videorežimů.",
        L"(vypnuto)",
        L"(vypnuto)",
        L"(původní nastavení)",
        L"Nízká",
        L"Střední",
        L"Vysoká",
        L"Vypnuto",
        L"Jednoduché",
        L"Zapnuto",
        L"Not enough video memory. \n\nTry changing the game's settings.\n Lower the screen "
        L"resolution, switch to simplified HDR or disable HDR completely, try to reduce "
        L"anti-aliasing level.",
        L"Failed to choose the optimal settings preset for your video card. Minimum settings "
        L"were selected.",
    };
    for (UINT id = IDS_SHEET_CAPTION; id <= IDS_AUTODETECT_FAILED; ++id)
        EXPECT_EQ(string(id), expected[id - IDS_SHEET_CAPTION]) << id;
}

const wchar_t* const kResourceHolders[] = {L"", L"config.exe"};

INSTANTIATE_TEST_SUITE_P(Config, ConfigResources, ::testing::ValuesIn(kResourceHolders),
                         [](const ::testing::TestParamInfo<const wchar_t*>& info) {
                             return std::string(*info.param == L'\0' ? "TestProgram" : "ConfigExe");
                         });

}  // namespace
