/*
 * Gives a test double library its settings, its record and objects with hand-made slot tables.
 * followDoubleLibrary must see the attach first, because it fills the two static paths that
 * setting and record then use.
 */
#include "support/doubles/DoubleLibrary.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

#include "support/doubles/DoubleFiles.h"

/* Each library links its own copy of these. */
static wchar_t settingsPath[MAX_PATH];
static wchar_t recordPath[MAX_PATH];

void followDoubleLibrary(HINSTANCE library, DWORD reason, LPVOID reserved, const wchar_t* settingsFile,
                         const wchar_t* recordFile) {
    if (reason == DLL_PROCESS_ATTACH) {
        doubleFilePath(library, settingsFile, settingsPath, MAX_PATH);
        doubleFilePath(library, recordFile, recordPath, MAX_PATH);
    } else if (reason == DLL_PROCESS_DETACH) {
        /* Freed by FreeLibrary, or left loaded until the process ended. */
        record(reserved == NULL ? L"unload" : L"unload at process exit");
    }
}

void record(const wchar_t* format, ...) {
    wchar_t line[2048];
    va_list arguments;
    va_start(arguments, format);
    /* _vsnwprintf writes no ending zero when the text fills all 2047 characters, hence the zero
       set below. */
    _vsnwprintf(line, 2047, format, arguments);
    va_end(arguments);
    line[2047] = L'\0';
    recordLine(recordPath, line);
}

void setting(const char* key, const wchar_t* fallback, wchar_t* value) {
    readDoubleSetting(settingsPath, key, fallback, value, DOUBLE_TEXT_CAPACITY);
}

/* A missing key reads as empty, so it matches only an expected empty string. */
bool settingIs(const char* key, const wchar_t* expected) {
    wchar_t value[DOUBLE_TEXT_CAPACITY];
    setting(key, L"", value);
    return wcscmp(value, expected) == 0;
}

/* Only the table pointer is set; any further bytes are uninitialised until the caller fills them.
   The memory comes from malloc, so it is released with free. */
void* newDoubleObject(size_t size, void** table) {
    void** object = (void**)malloc(size);
    *object = table;
    return object;
}

void* slotOf(void* object, int index) { return (*(void***)object)[index]; }

void* SLOT_CALL unexpectedSlot(void* self) {
    (void)self;
    record(L"unexpected slot");
    return NULL;
}

void* SLOT_CALL noCast(void* self, unsigned int typeId) {
    (void)self;
    (void)typeId;
    record(L"unexpected cast");
    return NULL;
}
