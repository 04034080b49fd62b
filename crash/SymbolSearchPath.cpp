#include "SymbolSearchPath.h"

#include <initializer_list>

#include <windows.h>

#include "BoundedText.h"
#include "foundation/PathParts.h"

namespace {

constexpr DWORD kEnvironmentValueBytes = 260;

// Adds ";" and `entry` to the search path, or nothing when the whole entry does not fit: a folder
// name cut short would name another folder.
void appendSearchEntry(CBoundedText& path, const char* entry, const char* suffix = "") {
    char piece[kEnvironmentValueBytes + 16];
    CBoundedText text(piece);
    if (text.appendf(";%s%s", entry, suffix))
        path.appendWhole(text.text());
}

// An environment value, or false when it is not set or does not fit in its buffer.
bool environmentValue(const char* name, char (&value)[kEnvironmentValueBytes]) {
    const DWORD length = GetEnvironmentVariableA(name, value, kEnvironmentValueBytes);
    return length > 0 && length < kEnvironmentValueBytes;
}

}  // namespace

void buildSearchPath(CBoundedText& path) {
    path.appendWhole(".");
    char folder[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, folder, MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
        std::size_t end = parentFolderLength(folder, length);
        // A program at a drive's root: "C:" alone would name that drive's current folder.
        if (end == 2 && folder[1] == ':')
            ++end;
        folder[end] = '\0';
        appendSearchEntry(path, folder);
    }
    char value[kEnvironmentValueBytes];
    for (const char* name : {"_NT_SYMBOL_PATH", "_NT_ALTERNATE_SYMBOL_PATH"}) {
        if (environmentValue(name, value))
            appendSearchEntry(path, value);
    }
    if (environmentValue("SYSTEMROOT", value)) {
        appendSearchEntry(path, value);
        appendSearchEntry(path, value, "\\System32");
    }
}
