/*
 * Checks a text report for expected passages and pulls the exception out of a minidump file.
 */
#include "support/CrashFiles.h"

#include <dbghelp.h>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

void expectInOrder(const std::string& report, const std::vector<std::string>& texts) {
    std::string::size_type from = 0;
    for (const std::string& text : texts) {
        const std::string::size_type at = report.find(text, from);
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << text << "\nin:\n" << report;
        // The next search starts behind this match: a two-letter text found at 10 continues at 12,
        // so a text listed twice must occur twice.
        from = at + text.size();
    }
}

DumpException readDumpException(const fs::path& path) {
    DumpException result;
    std::string dump = readFileBytes(path);
    // The reading function below gets a pointer without a length, so short or foreign files are
    // turned away first.
    if (dump.size() < sizeof(MINIDUMP_HEADER) || dump.compare(0, 4, "MDMP") != 0)
        return result;
    MINIDUMP_DIRECTORY* directory = nullptr;
    void* stream = nullptr;
    ULONG size = 0;
    if (!MiniDumpReadDumpStream(&dump[0], ExceptionStream, &directory, &stream, &size) ||
        size < sizeof(MINIDUMP_EXCEPTION_STREAM))
        return result;
    const auto* exception = static_cast<const MINIDUMP_EXCEPTION_STREAM*>(stream);
    result.valid = true;
    result.code = exception->ExceptionRecord.ExceptionCode;
    result.address = exception->ExceptionRecord.ExceptionAddress;
    result.threadId = exception->ThreadId;
    return result;
}

ReportedCode badAccess() {
    // Without a buffer the call returns the size needed, terminator included, so even an empty
    // variable counts as set.
    if (GetEnvironmentVariableW(L"GAME_WIN32_EMULATOR", nullptr, 0) != 0)
        return {EXCEPTION_ILLEGAL_INSTRUCTION, "ILLEGAL_INSTRUCTION"};
    return {EXCEPTION_ACCESS_VIOLATION, "ACCESS_VIOLATION"};
}
