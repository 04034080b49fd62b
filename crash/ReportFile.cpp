/*
 * Sends formatted text through one process-wide handle, which is null whenever no report is open;
 * each piece is built in a buffer on the stack and written at once.
 */
#include "ReportFile.h"

#include <cstdarg>
#include <cstring>

#include <windows.h>

#include "BoundedText.h"

namespace {
HANDLE reportFile = nullptr;
}

bool openReportFile(const wchar_t* path) {
    const HANDLE file =
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_FLAG_WRITE_THROUGH, nullptr);
    // CreateFileW fails with INVALID_HANDLE_VALUE, stored as null so that the other functions need
    // only one test.
    reportFile = file == INVALID_HANDLE_VALUE ? nullptr : file;
    return reportFile != nullptr;
}

void closeReportFile() {
    if (reportFile != nullptr)
        CloseHandle(reportFile);
    reportFile = nullptr;
}

int reportPrintf(const char* format, ...) {
    char buffer[1024];
    CBoundedText text(buffer);
    std::va_list arguments;
    va_start(arguments, format);
    const bool whole = text.vappendf(format, arguments);
    va_end(arguments);

    const std::size_t formatLength = std::strlen(format);
    const bool endsLine = formatLength >= 2 && std::strcmp(format + formatLength - 2, "\r\n") == 0;
    // In a piece cut to 1023 bytes, the bytes at 1021 and 1022 give way to the line end.
    if (!whole && endsLine && text.length() >= 2) {
        // The rest of the report stays readable line by line.
        buffer[text.length() - 2] = '\r';
        buffer[text.length() - 1] = '\n';
    }
    if (reportFile != nullptr) {
        DWORD written = 0;
        WriteFile(reportFile, buffer, static_cast<DWORD>(text.length()), &written, nullptr);
    }
    return static_cast<int>(text.length());
}
