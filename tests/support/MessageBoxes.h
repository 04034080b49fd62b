#pragma once

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <windows.h>

// A message box as a user sees it: its caption and its text.
struct SeenMessageBox {
    std::wstring caption;
    std::wstring text;
};

bool operator==(const SeenMessageBox& a, const SeenMessageBox& b);
void PrintTo(const SeenMessageBox& box, std::ostream* out);

// Answers the message boxes of one process as a user does, each once: reads it and presses OK.
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(DWORD processId) : processId_(processId) {}

    // Answers the boxes shown now that were not answered before; returns what they said.
    std::vector<SeenMessageBox> answerNew();

private:
    DWORD processId_;
    std::set<HWND> answered_;
};

// What a message box says, read without answering it.
SeenMessageBox readMessageBox(HWND box);

// A message box is a dialog window of the system's dialog class; a property sheet is one
// too, but holds page tabs.
bool isMessageBox(HWND window);
