#include "support/MessageBoxes.h"

#include "foundation/Utf8.h"
#include "support/DesktopWindows.h"

bool operator==(const SeenMessageBox& a, const SeenMessageBox& b) {
    return a.caption == b.caption && a.text == b.text;
}

void PrintTo(const SeenMessageBox& box, std::ostream* out) {
    *out << "[" << toUtf8(box.caption) << "] " << toUtf8(box.text);
}

bool isMessageBox(HWND window) {
    return windowClass(window) == L"#32770" && childWindows(window, L"SysTabControl32").empty();
}

namespace {

const int kPollMs = 10;
const int kCloseTimeMs = 5000;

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

SeenMessageBox readMessageBox(HWND box) { return {windowText(box), messageText(box)}; }

std::vector<SeenMessageBox> MessageBoxAnswerer::answerNew() {
    std::vector<SeenMessageBox> seen;
    for (HWND box : topLevelWindows(processId_, L"#32770")) {
        if (!isMessageBox(box) || !answered_.insert(box).second)
            continue;
        seen.push_back(readMessageBox(box));
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        // Gone before anyone looks again, so that no later search takes it for a new window.
        for (int waited = 0; waited < kCloseTimeMs && IsWindow(box) && IsWindowVisible(box);
             waited += kPollMs)
            Sleep(kPollMs);
    }
    return seen;
}
