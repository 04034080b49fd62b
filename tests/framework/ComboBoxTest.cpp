// The combo box's open list: wide enough for its longest item in the control's own font, its
// scroll bar included, while the closed control keeps its size.

#include <ostream>
#include <string>
#include <vector>

#include <windows.h>
#include <gtest/gtest.h>

#include "framework/ComboBox.h"
#include "support/DroppedList.h"

namespace {

const int kControlWidth = 80;

struct DroppedWidthCase {
    const char* name;
    std::vector<std::wstring> items;
};

void PrintTo(const DroppedWidthCase& c, std::ostream* out) { *out << c.name; }

// More items than an open list shows at once, the longest among them.
std::vector<std::wstring> manyItems() {
    std::vector<std::wstring> items;
    for (int rate = 50; rate < 100; ++rate)
        items.push_back(std::to_wstring(rate));
    items.push_back(L"(původní nastavení)");
    return items;
}

class DroppedWidth : public ::testing::TestWithParam<DroppedWidthCase> {
protected:
    DroppedWidth() {
        // A font much larger than the system's: a width measured in any other font falls short.
        font_ = CreateFontW(-28, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
        parent_ =
            CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
        list_.m_hWnd =
            CreateWindowExW(0, L"ComboBox", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, 10,
                            10, kControlWidth, 200, parent_, nullptr, nullptr, nullptr);
        list_.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font_));
    }
    ~DroppedWidth() override {
        DestroyWindow(parent_);
        DeleteObject(font_);
    }

    HFONT font_ = nullptr;
    HWND parent_ = nullptr;
    CComboBox list_;
};

TEST_P(DroppedWidth, TheOpenListShowsTheLongestItemWholeAndTheControlKeepsItsWidth) {
    for (const std::wstring& item : GetParam().items)
        list_.AddString(item.c_str());
    list_.FitDroppedWidthToItems();

    RECT control = {};
    GetWindowRect(list_.m_hWnd, &control);
    EXPECT_EQ(control.right - control.left, kControlWidth);

    // Item texts start a pixel into the list.
    EXPECT_GT(openListInsideWidth(list_.m_hWnd), widestTextWidth(list_.m_hWnd, GetParam().items));
}

INSTANTIATE_TEST_SUITE_P(
    ComboBox, DroppedWidth,
    ::testing::Values(DroppedWidthCase{"LongerThanTheControl", {L"(původní nastavení)", L"60"}},
                      DroppedWidthCase{"MoreItemsThanTheListShows", manyItems()}),
    [](const ::testing::TestParamInfo<DroppedWidthCase>& info) { return std::string(info.param.name); });

}  // namespace
