#pragma once

#include <windows.h>

struct MessageMap;

// A window object over a window handle. Objects that are attached to a handle can be found
// from it (FromHandle), which is how a page finds its sheet through its parent window.
class CWnd {
public:
    CWnd() = default;
    // A passing wrapper around a window the object does not attach (FromHandle won't find it).
    explicit CWnd(HWND hwnd) : m_hWnd(hwnd) {}
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    // Clears each pointer handed to ClearWhenDestroyed that points at this object.
    virtual ~CWnd();

    // `pointer` becomes null when the object it points at is destroyed (the application's main
    // window), until StopClearing(pointer).
    static void ClearWhenDestroyed(CWnd** pointer);
    static void StopClearing(CWnd** pointer);

    // The object attached to `hwnd`, or null.
    static CWnd* FromHandle(HWND hwnd);
    void Attach(HWND hwnd);
    HWND Detach();

    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    HWND GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
    void SetDlgItemText(int id, const wchar_t* text) const { ::SetDlgItemTextW(m_hWnd, id, text); }

    // The radio buttons first..last: only `checked` is selected; which one is (0 for none).
    void CheckRadioButton(int first, int last, int checked) const {
        ::CheckRadioButton(m_hWnd, first, last, checked);
    }
    int GetCheckedRadioButton(int first, int last) const;

    // The handlers of this class and its bases (DECLARE_MESSAGE_MAP / BEGIN_MESSAGE_MAP).
    virtual const MessageMap* GetMessageMap() const;
    static const MessageMap* GetThisMessageMap();
    // Calls the handler that the message map names for `message` (WM_COMMAND or WM_NOTIFY)
    // with notification `code` from control `id`. False when there is none.
    bool OnCmdMsg(UINT message, UINT code, UINT id, NMHDR* notify, LRESULT* result);

    HWND m_hWnd = nullptr;
};
