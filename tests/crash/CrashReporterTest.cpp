// The filter called directly, as the system would call it, without ending this process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <windows.h>

#include "CrashTargetFolder.h"
#include "crash/CrashReporter.h"

namespace fs = std::filesystem;

namespace {

LONG WINAPI earlierFilter(EXCEPTION_POINTERS*) { return EXCEPTION_CONTINUE_SEARCH; }

TEST(CrashReporter, InstallsItsFilterForItsLifetimeAndThenPutsTheEarlierOneBack) {
    const LPTOP_LEVEL_EXCEPTION_FILTER original = SetUnhandledExceptionFilter(earlierFilter);
    {
        CCrashReporter reporter;
        EXPECT_EQ(SetUnhandledExceptionFilter(CCrashReporter::crashFilter), &CCrashReporter::crashFilter);
    }
    EXPECT_EQ(SetUnhandledExceptionFilter(original), &earlierFilter);
}

// Hands the filter an exception of `code` raised here.
LONG reportException(DWORD code) {
    CONTEXT context = {};
    RtlCaptureContext(&context);
    EXCEPTION_RECORD record = {};
    record.ExceptionCode = code;
    record.ExceptionAddress = reinterpret_cast<void*>(&reportException);
    EXCEPTION_POINTERS pointers = {&record, &context};
    return CCrashReporter::crashFilter(&pointers);
}

TEST(CrashReporter, EachFileIsWrittenEvenWhenTheOtherCannotBe) {
    const fs::path folder =
        fs::temp_directory_path() / ("crash_reporter_test." + std::to_string(GetCurrentProcessId()));
    fs::create_directories(folder);
    // Missing folders are made, but not where a file stands in the way.
    const fs::path report = folder / L"My Games" / L"Product" / L"exception.txt";
    const fs::path dump = folder / L"dumps" / L"exception.dmp";
    const fs::path blocker = folder / L"blocker";
    std::ofstream(blocker) << "a file, not a folder";
    const fs::path nowhere = blocker / L"file";
    const DWORD unknownCode = 0xE0424242;

    // A reporter reports one failure: the process ends after it.
    {
        CCrashReporter reporter;
        reporter.setReportPath(report.c_str());
        reporter.setDumpPath(nowhere.c_str());
        EXPECT_EQ(reportException(unknownCode), EXCEPTION_CONTINUE_SEARCH);
    }
    const std::string text = readFileBytes(report);
    // A code with no name of its own and no system message: the code, a blank and nothing more.
    EXPECT_NE(text.find("\r\nException code: E0424242 \r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nGlobal Variables\r\n"), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(dump));

    {
        CCrashReporter reporter;
        reporter.setReportPath(nowhere.c_str());
        reporter.setDumpPath(dump.c_str());
        reportException(unknownCode);
    }
    const DumpException exception = readDumpException(dump);
    EXPECT_TRUE(exception.valid);
    EXPECT_EQ(exception.code, unknownCode);
    fs::remove_all(folder);
}

}  // namespace
