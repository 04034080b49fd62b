/*
 * Gives a scratch folder and the files written below it as full wide paths.
 */
#include "ScratchFiles.h"

#include <filesystem>

std::wstring scratchRoot(const ScratchFolder& folder) {
    // The parent of the folder joined with "." is the folder itself.
    return folder.path(".").parent_path().wstring();
}

std::wstring writeScratchFile(const ScratchFolder& folder, const std::wstring& relative,
                              const std::string& bytes) {
    const std::filesystem::path file =
        (std::filesystem::path(scratchRoot(folder)) / relative).make_preferred();
    std::filesystem::create_directories(file.parent_path());
    ScratchFolder::writeBytes(file, bytes);
    return file.wstring();
}
