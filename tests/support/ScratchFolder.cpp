/*
 * Gives the running test a folder in the system's temporary directory, named after its suite and
 * test. The constructor clears what an earlier run left under that name, and the destructor
 * removes the folder again. An object can only be made while a test runs, since the name comes
 * from the current test.
 */
#include "support/ScratchFolder.h"

#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "FileBytes.h"

ScratchFolder::ScratchFolder() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              (std::string("scratch_") + test->test_suite_name() + "_" + test->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
}

ScratchFolder::~ScratchFolder() {
    // Takes the errors of the cleanup, which are dropped: an exception leaving a destructor would
    // end the program.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ignored)) {
        // A file left read-only by a test must still go.
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(folder_, ignored);
}

// make_preferred changes the path in place, so it works on a copy.
std::wstring ScratchFolder::root() const { return std::filesystem::path(folder_).make_preferred().wstring(); }

std::wstring ScratchFolder::writeFile(const std::wstring& relative, const std::string& bytes) const {
    const std::filesystem::path file = (std::filesystem::path(root()) / relative).make_preferred();
    std::filesystem::create_directories(file.parent_path());
    writeFileBytes(file, bytes);
    return file.wstring();
}

std::string ScratchFolder::listing() const {
    // The order of a directory iterator is unspecified, so the set sorts the names: files b and a
    // give "a;b;". Folders directly below are listed too, but not their contents.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        names.insert(entry.path().filename().string());
    }
    std::ostringstream text;
    for (const std::string& name : names) {
        text << name << ';';
    }
    return text.str();
}
