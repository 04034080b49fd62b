/*
 * Makes a test folder whose name joins the process id and a counter, which keeps apart test
 * processes running together and objects within one process.
 */
#include "TempFolder.h"

#include <fstream>
#include <stdexcept>

#include <windows.h>

CTempFolder::CTempFolder() {
    static unsigned int made = 0;
    root_ = std::filesystem::temp_directory_path() /
            (L"xmlview-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++made));
    // Process ids are reused, so a folder of this name may be left from an earlier run.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
}

CTempFolder::~CTempFolder() {
    // With an error_code a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::wstring CTempFolder::write(const std::wstring& relative, const std::string& contents) const {
    const std::filesystem::path file = (root_ / relative).make_preferred();
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream << contents;
    // Flushing here brings a write error out before the path is handed to a test.
    if (!stream.flush())
        throw std::runtime_error("cannot write a test file");
    return file.wstring();
}
