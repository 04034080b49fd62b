#pragma once

#include <vector>

#include <windows.h>

#include "support/MessageBoxes.h"

// Sends `message` to a window of another process and waits for its answer; a window that does
// not answer in time fails the test (and gives 0).
LRESULT sendMessageTo(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Sends `message` and, until `target` has handled it, answers the message boxes that its
// process shows meanwhile (a handler may show one and wait); returns them.
std::vector<SeenMessageBox> sendAnsweringBoxes(HWND target, UINT message, WPARAM wParam = 0,
                                               LPARAM lParam = 0);
