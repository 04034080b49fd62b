#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <thread>

#include <windows.h>

namespace {

// A pipe whose write end the child inherits; the read end stays here.
struct OutputPipe {
    OutputPipe() {
        SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, TRUE};
        EXPECT_TRUE(CreatePipe(&read, &write, &attributes, 0)) << GetLastError();
        SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    }
    ~OutputPipe() {
        closeWriteEnd();
        CloseHandle(read);
    }
    void closeWriteEnd() {
        if (write) {
            CloseHandle(write);
            write = nullptr;
        }
    }

    HANDLE read = nullptr;
    HANDLE write = nullptr;
};

// Reads until every writer has closed the pipe; runs on its own thread, so that a child
// writing much to both outputs never blocks on a full pipe.
void drain(HANDLE pipe, std::string& into) {
    char buffer[4096];
    DWORD count = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &count, nullptr) && count > 0)
        into.append(buffer, count);
}

}  // namespace

ProcessResult runProcess(const std::wstring& commandLine) {
    ProcessResult result{0xFFFFFFFFul, "", ""};
    OutputPipe out;
    OutputPipe err;

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out.write;
    startup.hStdError = err.write;
    PROCESS_INFORMATION process{};
    std::wstring mutableLine = commandLine;
    const BOOL started = CreateProcessW(nullptr, mutableLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                                        nullptr, nullptr, &startup, &process);
    // Only the child may hold the write ends now, so the readers see the end with the child.
    out.closeWriteEnd();
    err.closeWriteEnd();
    if (!started) {
        ADD_FAILURE() << "cannot start the program, error " << GetLastError();
        return result;
    }
    std::thread outReader(drain, out.read, std::ref(result.out));
    std::thread errReader(drain, err.read, std::ref(result.err));
    WaitForSingleObject(process.hProcess, INFINITE);
    outReader.join();
    errReader.join();
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    result.exitCode = exitCode;
    return result;
}
