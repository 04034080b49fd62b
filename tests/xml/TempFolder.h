#pragma once

#include <filesystem>
#include <string>

// A folder of its own below the system's temporary folder, removed with everything in it when
// the object goes.
class CTempFolder {
public:
    CTempFolder();
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    // The folder, with backslashes as the system writes it.
    std::wstring path() const { return root_.wstring(); }
    // Writes `contents` to `relative` below the folder (making its folders) and returns the
    // file's full path.
    std::wstring write(const std::wstring& relative, const std::string& contents) const;

private:
    std::filesystem::path root_;
};
