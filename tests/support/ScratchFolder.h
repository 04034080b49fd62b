#pragma once

#include <filesystem>
#include <string>

// An empty folder of its own for one test, removed with everything in it afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path path(const std::string& name) const { return folder_ / name; }
    // The folder itself, named the way the system names files (backslashes on Windows).
    std::wstring root() const;
    // Writes `bytes` to `relative` below the folder, making the folders on the way; the file's
    // full path, named the way the system names files.
    std::wstring writeFile(const std::wstring& relative, const std::string& bytes) const;
    // The names of the files in the folder, sorted.
    std::string listing() const;

private:
    std::filesystem::path folder_;
};
