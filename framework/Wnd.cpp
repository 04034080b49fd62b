/*
 * Ties window handles to objects and sends notifications to their handlers. Attach enters an
 * object in the handle map, FromHandle looks it up, and Detach, which the destructor also runs,
 * takes it out. Neither Detach nor the destructor destroys the window itself.
 */
#include "framework/Wnd.h"

#include <algorithm>
#include <map>
#include <vector>

#include "framework/MessageMap.h"

namespace {

// The user-interface thread's attached objects. One thread: no lock.
std::map<HWND, CWnd*>& handleMap() {
    static std::map<HWND, CWnd*> map;
    return map;
}

// The pointers that ClearWhenDestroyed watches.
std::vector<CWnd**>& watchedPointers() {
    // Made at first use, because the constructor of a global application object already adds a
    // pointer, whatever order the globals are set up in.
    static std::vector<CWnd**> pointers;
    return pointers;
}

}  // namespace

CWnd::~CWnd() {
    Detach();
    for (CWnd** pointer : watchedPointers()) {
        if (*pointer == this)
            *pointer = nullptr;
    }
}

void CWnd::ClearWhenDestroyed(CWnd** pointer) { watchedPointers().push_back(pointer); }

void CWnd::StopClearing(CWnd** pointer) {
    auto& pointers = watchedPointers();
    pointers.erase(std::remove(pointers.begin(), pointers.end(), pointer), pointers.end());
}

CWnd* CWnd::FromHandle(HWND hwnd) {
    const auto found = handleMap().find(hwnd);
    return found == handleMap().end() ? nullptr : found->second;
}

void CWnd::Attach(HWND hwnd) {
    // Drops the entry of the former handle, which would otherwise still lead to this object.
    Detach();
    m_hWnd = hwnd;
    if (hwnd != nullptr)
        handleMap()[hwnd] = this;
}

HWND CWnd::Detach() {
    HWND hwnd = m_hWnd;
    if (hwnd != nullptr) {
        const auto found = handleMap().find(hwnd);
        // A passing wrapper was never entered, and another object may have been attached to this
        // handle since: their entry must stay.
        if (found != handleMap().end() && found->second == this)
            handleMap().erase(found);
    }
    m_hWnd = nullptr;
    return hwnd;
}

int CWnd::GetCheckedRadioButton(int first, int last) const {
    for (int id = first; id <= last; ++id) {
        if (::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED)
            return id;
    }
    return 0;
}

const MessageMap* CWnd::GetThisMessageMap() {
    static const MessageMapEntry none[] = {{0, 0, 0, nullptr}};
    // The null base ends the walk through the maps.
    static const MessageMap map = {nullptr, none};
    return &map;
}

const MessageMap* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

bool CWnd::OnCmdMsg(UINT message, UINT code, UINT id, NMHDR* notify, LRESULT* result) {
    // GetMessageMap is virtual, so the search starts at the most derived class that has a table.
    const MessageMapEntry* entry = findMessageMapEntry(GetMessageMap(), message, code, id);
    if (entry == nullptr)
        return false;
    entry->handler(*this, notify, result);
    return true;
}
