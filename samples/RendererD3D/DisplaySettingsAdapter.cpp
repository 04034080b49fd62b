#include "DisplaySettingsAdapter.h"

#include <cwctype>

namespace {

// The same usual 32-bit format as the Direct3D 9 path offers.
const DWORD kDisplayBitsPerPixel = 32;

// 0 and 1 both stand for the hardware's default rate.
DisplayMode displayModeOf(const DEVMODEW& mode) {
    return {mode.dmPelsWidth, mode.dmPelsHeight, mode.dmDisplayFrequency <= 1 ? 0 : mode.dmDisplayFrequency};
}

std::vector<DisplayMode> displayModes() {
    std::vector<DisplayMode> modes;
    DEVMODEW mode = {};
    mode.dmSize = sizeof mode;
    for (DWORD index = 0; EnumDisplaySettingsW(nullptr, index, &mode); ++index) {
        if (mode.dmBitsPerPel == kDisplayBitsPerPixel)
            modes.push_back(displayModeOf(mode));
    }
    // A desktop in another format still has the mode it runs in.
    if (modes.empty() && EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode))
        modes.push_back(displayModeOf(mode));
    return modes;
}

// The primary display's device, else the first one listed.
bool primaryDisplayDevice(DISPLAY_DEVICEW& primary) {
    DISPLAY_DEVICEW device = {};
    device.cb = sizeof device;
    bool found = false;
    for (DWORD index = 0; EnumDisplayDevicesW(nullptr, index, &device, 0); ++index) {
        const bool isPrimary = (device.StateFlags & DISPLAY_DEVICE_PRIMARY_DEVICE) != 0;
        if (!found || isPrimary)
            primary = device;
        found = true;
        if (isPrimary)
            break;
    }
    return found;
}

// The description is 8-bit text in the system's code page, as Direct3D 9 gives it.
std::string narrowText(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return std::string();
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, &narrow[0], size, nullptr, nullptr);
    narrow.resize(static_cast<std::size_t>(size - 1));
    return narrow;
}

// The hexadecimal number right after `marker`, at most 8 digits; 0 when there is none.
DWORD hexAfter(const std::wstring& text, const wchar_t* marker) {
    const std::wstring::size_type found = text.find(marker);
    if (found == std::wstring::npos)
        return 0;
    DWORD value = 0;
    std::wstring::size_type at = found + std::char_traits<wchar_t>::length(marker);
    for (int digits = 0; digits < 8 && at < text.size() && std::iswxdigit(text[at]); ++digits) {
        const wchar_t digit = static_cast<wchar_t>(std::towlower(text[at++]));
        value = value * 16 + static_cast<DWORD>(digit <= L'9' ? digit - L'0' : digit - L'a' + 10);
    }
    return value;
}

}  // namespace

void parsePciIds(const std::wstring& deviceId, DWORD& vendorId, DWORD& deviceIdNumber) {
    vendorId = hexAfter(deviceId, L"VEN_");
    deviceIdNumber = hexAfter(deviceId, L"DEV_");
}

void readDisplaySettingsAdapter(AdapterFacts& facts) {
    AdapterFacts read;
    DISPLAY_DEVICEW device;
    if (primaryDisplayDevice(device)) {
        parsePciIds(device.DeviceID, read.vendorId, read.deviceId);
        read.description = narrowText(device.DeviceString);
    }
    read.modes = displayModes();
    facts = std::move(read);
}
