#pragma once

// The text report of the crash being handled: one process-wide file, open only while a report
// is written. With no file open, the text goes nowhere.

// Creates (or replaces) the report at `path`; false when it cannot be created.
bool openReportFile(const wchar_t* path);
void closeReportFile();

// Formats one piece of text (cut to 1023 bytes) and writes its bytes to the report; returns the
// number of bytes formatted. A piece that was cut keeps its closing line end.
int reportPrintf(const char* format, ...) __attribute__((format(ms_printf, 1, 2)));
