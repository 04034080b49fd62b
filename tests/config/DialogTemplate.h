#pragma once

#include <string>
#include <vector>

#include <windows.h>

// A dialog template (DLGTEMPLATEEX) as the resource compiler wrote it.
struct DialogItem {
    int id;
    std::wstring windowClass;  // predefined classes by name: "Button", "Edit", "Static", "ComboBox"
    std::wstring text;
    short x, y, cx, cy;
    DWORD style;
};

struct DialogTemplate {
    DWORD style;
    short cx, cy;
    std::wstring caption;
    WORD pointSize;
    std::wstring font;
    std::vector<DialogItem> items;
};

// Template `id` of `module`'s resources; fails the test when there is none or it is not extended.
DialogTemplate readDialogTemplate(HMODULE module, UINT id);
