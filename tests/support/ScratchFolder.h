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
    // The names of the files in the folder, sorted.
    std::string listing() const;

    static void writeBytes(const std::filesystem::path& file, const std::string& bytes);
    static std::string readBytes(const std::filesystem::path& file);

private:
    std::filesystem::path folder_;
};
