#pragma once

/* Files beside a test double: its settings ("key=value" lines, UTF-8) and its record of what
   happened to it (one line per event, UTF-8), which the end-to-end tests read. */

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* `file` in the folder of `module` (null: the program itself). */
void doubleFilePath(HMODULE module, const wchar_t* file, wchar_t* path, int capacity);

/* The value of `key` in the settings file; `fallback` when the file or the key is missing. */
void readDoubleSetting(const wchar_t* settingsPath, const char* key, const wchar_t* fallback, wchar_t* value,
                       int capacity);

/* Appends `line` and a line break to the record file, at once (the process may end any time). */
void recordLine(const wchar_t* recordPath, const wchar_t* line);

#ifdef __cplusplus
}
#endif
