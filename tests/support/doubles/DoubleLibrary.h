#pragma once

/* What every test double library has: its settings file and record file beside it (see
   DoubleFiles.h), and the slots that the program under test must never call. */

#include <stdbool.h>

#include <windows.h>

#include "foundation/SlotCall.h"

enum { DOUBLE_TEXT_CAPACITY = 1024 };

/* DllMain's work: names the library's files when it is attached, and records "unload" when
   it is freed, or "unload at process exit". */
void followDoubleLibrary(HINSTANCE library, DWORD reason, LPVOID reserved, const wchar_t* settingsFile,
                         const wchar_t* recordFile);

/* One line, formatted as by swprintf, appended to the record file. */
void record(const wchar_t* format, ...);
/* The value of `key` (at most DOUBLE_TEXT_CAPACITY characters with the zero), or `fallback`. */
void setting(const char* key, const wchar_t* fallback, wchar_t* value);
bool settingIs(const char* key, const wchar_t* expected);

/* A new object of `size` bytes whose first member is its slot table `table`. */
void* newDoubleObject(size_t size, void** table);
/* Slot `index` of an object's table. */
void* slotOf(void* object, int index);

/* Recorded as "unexpected slot" and "unexpected cast"; both return null. */
void* SLOT_CALL unexpectedSlot(void* self);
void* SLOT_CALL noCast(void* self, unsigned int typeId);
