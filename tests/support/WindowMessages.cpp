/*
 * Sends window messages to other processes under a time limit, so that an unresponsive window
 * becomes a test failure. One function blocks until the answer comes. The other sends with a
 * callback and polls, which leaves its thread free to answer message boxes that the handler is
 * waiting on.
 */
#include "support/WindowMessages.h"

#include <gtest/gtest.h>

namespace {

const DWORD kPollMs = 20;
const DWORD kTimeLimitMs = 30000;

struct Delivery {
    bool done = false;
};

void CALLBACK markDelivered(HWND, UINT, ULONG_PTR delivery, LRESULT) {
    reinterpret_cast<Delivery*>(delivery)->done = true;
}

// The answer of a message sent with a callback arrives through the sender's own queue.
void pumpOwnMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

}  // namespace

LRESULT sendMessageTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kTimeLimitMs, &result))
        ADD_FAILURE() << "message " << message << " was not handled";
    return static_cast<LRESULT>(result);
}

std::vector<SeenMessageBox> sendAnsweringBoxes(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD processId = 0;
    GetWindowThreadProcessId(target, &processId);
    MessageBoxAnswerer boxes(processId);
    std::vector<SeenMessageBox> seen;
    Delivery delivery;
    if (!SendMessageCallbackW(target, message, wParam, lParam, markDelivered,
                              reinterpret_cast<ULONG_PTR>(&delivery))) {
        ADD_FAILURE() << "message " << message << " was not sent";
        return seen;
    }
    // Counts rounds, not clock time: at most 30000 / 20 = 1500 of them, and input can cut a round
    // short.
    for (DWORD waited = 0; waited < kTimeLimitMs; waited += kPollMs) {
        pumpOwnMessages();
        // A window that closed (OK, Cancel) may have ended its process before answering.
        if (delivery.done || !IsWindow(target))
            return seen;
        for (const SeenMessageBox& box : boxes.answerNew())
            seen.push_back(box);
        // Waits on no handles, only for input or 20 ms, so an arriving answer is pumped without
        // delay.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
    }
    ADD_FAILURE() << "message " << message << " was not handled in time";
    return seen;
}
