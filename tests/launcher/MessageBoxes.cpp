/*
 * Recognises, reads and answers the message boxes of a process. Each call of answerNew makes a
 * single pass over the visible dialogs without waiting, so boxes that open later need another
 * call; the handles already answered carry over between calls.
 */
#include "MessageBoxes.h"

#include "DesktopWindows.h"
#include "foundation/Utf8.h"

bool operator==(const SeenMessageBox& a, const SeenMessageBox& b) {
    return a.caption == b.caption && a.text == b.text;
}

void PrintTo(const SeenMessageBox& box, std::ostream* out) {
    *out << "[" << toUtf8(box.caption) << "] " << toUtf8(box.text);
}

bool isMessageBox(HWND window) {
    // Other dialogs share this window class; one that holds a tab control is not taken for a
    // message box.
    return windowClass(window) == L"#32770" && childWindows(window, L"SysTabControl32").empty();
}

namespace {

// The box's message: the text of its static control that has one (the icon's has none).
std::wstring messageText(HWND box) {
    for (HWND child : childWindows(box, L"Static")) {
        std::wstring text = windowText(child);
        if (!text.empty())
            return text;
    }
    return std::wstring();
}

}  // namespace

std::vector<SeenMessageBox> MessageBoxAnswerer::answerNew() {
    std::vector<SeenMessageBox> seen;
    for (HWND box : topLevelWindows(processId_, L"#32770")) {
        if (!isMessageBox(box) || !answered_.insert(box).second)
            continue;
        seen.push_back({windowText(box), messageText(box)});
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    return seen;
}
