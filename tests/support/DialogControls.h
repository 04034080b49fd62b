#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <windows.h>

#include "support/MessageBoxes.h"

struct ComboItem {
    std::wstring text;
    LPARAM data;
};

struct ComboState {
    std::vector<ComboItem> items;
    int selection;  // -1: none
    std::vector<std::wstring> texts() const;
};

struct UpDownState {
    int lowest;
    int highest;
    int position;
};

bool operator==(const ComboItem& a, const ComboItem& b);
bool operator==(const UpDownState& a, const UpDownState& b);
void PrintTo(const ComboItem& item, std::ostream* out);
void PrintTo(const UpDownState& state, std::ostream* out);

// The controls of a dialog (a property page) of another process, read and changed as a user
// changes them: every change reaches the dialog through the notification a real one sends.
// A control that is missing fails the test.
class DialogControls {
public:
    explicit DialogControls(HWND dialog) : dialog_(dialog) {}

    HWND window() const { return dialog_; }
    bool has(int id) const { return GetDlgItem(dialog_, id) != nullptr; }

    ComboState combo(int id) const;
    // Picks item `index` of a drop-down list as a click in the open list does.
    void choose(int id, int index) const;

    bool checked(int id) const;
    // Clicks a check box, radio button or push button with the mouse; returns the message boxes
    // that the dialog showed meanwhile, each answered with OK.
    std::vector<SeenMessageBox> click(int id) const;

    UpDownState upDown(int id) const;
    // Presses the up arrow key (`steps` > 0) or the down arrow key in the control's buddy,
    // once per step, as a user does with the buddy focused.
    void step(int id, int steps) const;

    std::wstring text(int id) const;

private:
    HWND control(int id) const;

    HWND dialog_;
};
