#pragma once

#include <windows.h>

class CWnd;

// A class's table of message handlers: which handler a control's notification goes to.
// Each class with handlers declares DECLARE_MESSAGE_MAP() and defines its table with
//
//   BEGIN_MESSAGE_MAP(CMyPage, CPropertyPage)
//       ON_CBN_SELCHANGE(IDC_LIST, &CMyPage::OnCbnSelchangeList)
//       ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN, &CMyPage::OnDeltaposSpin)
//       ON_BN_CLICKED(IDC_BUTTON, &CMyPage::OnBnClickedButton)
//   END_MESSAGE_MAP()
//
// A class's own entries come before those of its bases.

struct MessageMapEntry {
    UINT message;  // WM_COMMAND or WM_NOTIFY; 0 ends a table
    UINT code;     // the notification code
    UINT id;       // the control's id
    void (*handler)(CWnd& target, NMHDR* notify, LRESULT* result);
};

struct MessageMap {
    const MessageMap* (*base)();  // null for the root
    const MessageMapEntry* entries;
};

// The first entry for (message, code, id) in `map` and then its bases, or null.
const MessageMapEntry* findMessageMapEntry(const MessageMap* map, UINT message, UINT code, UINT id);

#define DECLARE_MESSAGE_MAP()                     \
protected:                                        \
    static const MessageMap* GetThisMessageMap(); \
    const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
    const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const MessageMap* theClass::GetThisMessageMap() {                                 \
        using ThisClass = theClass;                                                   \
        using TheBaseClass = baseClass;                                               \
        static const MessageMapEntry entries[] = {
#define END_MESSAGE_MAP()                                                      \
    { 0, 0, 0, nullptr }                                                       \
    }                                                                          \
    ;                                                                          \
    static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
    return &map;                                                               \
    }

// A WM_COMMAND notification; the handler takes no arguments.
#define ON_CONTROL(code, id, memberFxn)                          \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), \
     [](CWnd& target, NMHDR*, LRESULT*) { (static_cast<ThisClass&>(target).*(memberFxn))(); }},

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)

// A WM_NOTIFY notification; the handler is void (NMHDR* notify, LRESULT* result) and its
// result goes back to the control.
#define ON_NOTIFY(code, id, memberFxn)                                   \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id),          \
     [](CWnd& target, NMHDR* notify, LRESULT* result) {                  \
         (static_cast<ThisClass&>(target).*(memberFxn))(notify, result); \
     }},
