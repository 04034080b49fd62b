/*
 * Reads the names once from the start of a file into fixed texts, then hands them out on request.
 * The getters answer from what read() stored, so it has to succeed first.
 */
#include "PlatformInfo.h"

#include <windows.h>

#include "Record.h"

namespace {

// The next line of `text` from `start` as `line`; returns where the line after it starts.
int takeLine(const char* text, int length, int start, WideText& line) {
    int end = start;
    while (end < length && text[end] != '\n')
        ++end;
    // Taken before the carriage return is trimmed, since the next line starts after the newline:
    // for "ab\r\n" from 0, next is 4 while the text ends at 2. At the end of the input next stays
    // there, and further calls yield empty lines.
    const int next = end < length ? end + 1 : end;
    if (end > start && text[end - 1] == '\r')
        --end;
    wchar_t wide[256];
    // A line too long for the buffer converts to 0 characters and so counts as missing in read().
    const int count = MultiByteToWideChar(CP_UTF8, 0, text + start, end - start, wide, 255);
    line.assign(wide, count);
    return next;
}

}  // namespace

PlatformInfo::~PlatformInfo() { record(WideText(L"destroy info")); }

bool PlatformInfo::read(const wchar_t* path) {
    const HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    char text[1024];
    DWORD length = 0;
    const BOOL read = ReadFile(file, text, sizeof text, &length, nullptr);
    CloseHandle(file);
    if (!read)
        return false;
    int next = takeLine(text, static_cast<int>(length), 0, company_);
    next = takeLine(text, static_cast<int>(length), next, product_);
    takeLine(text, static_cast<int>(length), next, title_);
    return company_.length() > 0 && product_.length() > 0 && title_.length() > 0;
}

bool PlatformInfo::give(const WideText& name, ISafeStringW* out) {
    out->assign(name.c_str(), name.length());
    return true;
}
