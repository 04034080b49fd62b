#pragma once

#include <functional>

#include <windows.h>

// A key as a player presses it, with the modifier keys held around it.
struct Keystroke {
    WORD key;  // virtual-key code
    bool control = false;
    bool shift = false;
};

// Presses and releases `keystroke` on the keyboard: real input, which the window system hands to
// the window that has the keyboard focus in the foreground window, whatever process owns it.
void pressKey(const Keystroke& keystroke);
// Waits until `condition` holds, as a program handles the keys it gets a little later; false
// when it did not hold in time.
bool eventually(const std::function<bool()>& condition);
// Presses `keystroke` and waits until `effect` holds; false (and the test failed) when it did
// not hold in time.
bool pressKeyUntil(const Keystroke& keystroke, const std::function<bool()>& effect);
