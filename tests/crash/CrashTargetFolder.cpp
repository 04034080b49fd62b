/*
 * Runs crash_target in a folder of its own and hands back what the tests compare. The constructor
 * fills the folder, crash() starts the copy there and waits for its exit code, and facts() parses
 * the file that run left, so it is called after crash(). The destructor deletes everything.
 */
#include "CrashTargetFolder.h"

#include <sstream>

#include <gtest/gtest.h>

#include "foundation/Paths.h"

namespace fs = std::filesystem;

namespace {
// Longer than a crash report with its minidump takes on a loaded machine, shorter than the
// test's own limit.
constexpr DWORD kCrashWaitMs = 150000;
}  // namespace

CrashTargetFolder::CrashTargetFolder() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() / L"crash_tests" /
              (std::string(test->test_suite_name()) + "." + test->name() + "." +
               std::to_string(GetCurrentProcessId()));
    // A process id can be reused, so an earlier run may have left this folder behind.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    const fs::path dwarfFree = fs::path(getModuleFolder()) / L"dwarf-free";
    fs::copy_file(dwarfFree / L"crash_target.exe", executable());
    fs::copy_file(dwarfFree / L"crash_target.pdb", folder_ / L"crash_target.pdb");
}

CrashTargetFolder::~CrashTargetFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

DWORD CrashTargetFolder::crash(const std::wstring& mode, const fs::path& reportFolder) const {
    std::wstring commandLine = L"\"" + executable().wstring() + L"\" " + mode;
    if (!reportFolder.empty())
        commandLine += L" \"" + reportFolder.wstring() + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // CreateProcessW may write to the command line, so it gets a modifiable buffer.
    if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder_.c_str(),
                        &startup, &process)) {
        ADD_FAILURE() << "crash_target did not start: " << GetLastError();
        return 0;
    }
    CloseHandle(process.hThread);
    if (WaitForSingleObject(process.hProcess, kCrashWaitMs) != WAIT_OBJECT_0) {
        ADD_FAILURE() << "crash_target did not end";
        TerminateProcess(process.hProcess, 1);
        // Termination is asynchronous; waiting makes the exit code final.
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    return exitCode;
}

CrashTargetFolder::Facts CrashTargetFolder::facts() const {
    Facts facts;
    std::istringstream text(readFileBytes(folder_ / L"facts.txt"));
    // The base was printed with %p, in hexadecimal, and the line in decimal.
    text >> std::hex >> facts.imageBase >> std::dec >> facts.faultLine;
    return facts;
}
