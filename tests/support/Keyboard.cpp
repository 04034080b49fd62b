/*
 * Turns a keystroke into a batch of input events and polls for its effect, since the receiving
 * program handles the keys in its own time.
 */
#include "support/Keyboard.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

namespace {

const DWORD kPollMs = 20;
const DWORD kTimeLimitMs = 10000;

// The keys of the navigation block carry the extended-key flag, as a real keyboard's do.
bool isExtended(WORD key) {
    const WORD extended[] = {VK_UP,  VK_DOWN,  VK_LEFT, VK_RIGHT,  VK_HOME,
                             VK_END, VK_PRIOR, VK_NEXT, VK_INSERT, VK_DELETE};
    return std::find(std::begin(extended), std::end(extended), key) != std::end(extended);
}

INPUT keyEvent(WORD key, bool released) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (released ? KEYEVENTF_KEYUP : 0) | (isExtended(key) ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

}  // namespace

void pressKey(const Keystroke& keystroke) {
    std::vector<WORD> held;
    if (keystroke.control)
        held.push_back(VK_CONTROL);
    if (keystroke.shift)
        held.push_back(VK_SHIFT);
    std::vector<INPUT> events;
    for (WORD modifier : held)
        events.push_back(keyEvent(modifier, false));
    events.push_back(keyEvent(keystroke.key, false));
    events.push_back(keyEvent(keystroke.key, true));
    // Modifiers are let go in the reverse order of pressing. Control and shift with a key give six
    // events: control down, shift down, key down, key up, shift up, control up.
    for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier)
        events.push_back(keyEvent(*modifier, true));
    // One call for the whole batch keeps other input from slipping in between, such as a key
    // pressed while control is down.
    const UINT sent = SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT));
    if (sent != events.size())
        ADD_FAILURE() << "the keyboard took " << sent << " of " << events.size() << " key events";
}

bool eventually(const std::function<bool()>& condition) {
    // Counts only the sleeps, 10000 / 20 = 500 of them, so a slow condition makes the wait longer.
    for (DWORD waited = 0; waited < kTimeLimitMs; waited += kPollMs) {
        if (condition())
            return true;
        Sleep(kPollMs);
    }
    // A last look, for a condition that came true during the final sleep.
    return condition();
}

bool pressKeyUntil(const Keystroke& keystroke, const std::function<bool()>& effect) {
    pressKey(keystroke);
    if (eventually(effect))
        return true;
    ADD_FAILURE() << "key " << keystroke.key << " did not have its effect in time";
    return false;
}
