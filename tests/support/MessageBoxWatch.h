#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "support/MessageBoxes.h"

// While it lives, every message box that this thread shows is recorded and answered with OK as
// soon as it is shown, so that code under test that asks the user goes on. Dialogs of the
// framework's own (attached to a window object) and property sheets are left alone.
class MessageBoxWatch {
public:
    MessageBoxWatch();
    ~MessageBoxWatch();
    MessageBoxWatch(const MessageBoxWatch&) = delete;
    MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;

    std::vector<SeenMessageBox> shown;

private:
    static LRESULT CALLBACK onWindowEvent(int code, WPARAM wParam, LPARAM lParam);

    HHOOK hook_;
};
