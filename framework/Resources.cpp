#include "framework/Resources.h"

HINSTANCE AfxGetResourceHandle() { return GetModuleHandleW(nullptr); }

std::wstring LoadResourceString(UINT id) {
    // With a zero length LoadStringW hands out a pointer to the resource's own characters.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(AfxGetResourceHandle(), id, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? std::wstring(text, static_cast<std::size_t>(length)) : std::wstring();
}
