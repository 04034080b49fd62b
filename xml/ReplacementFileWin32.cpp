#include "xml/ReplacementFile.h"

#include <windows.h>

namespace xml {

namespace {

// A read-only target could not be opened for writing: refuse it before anything is written,
// whatever the rename would make of it.
bool isReadOnly(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

}  // namespace

struct CReplacementFile::State {
    std::wstring target;
    std::wstring temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    bool writeFailed = false;

    void close() {
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            file = INVALID_HANDLE_VALUE;
        }
    }
    ~State() {
        close();
        if (!temporary.empty()) {
            DeleteFileW(temporary.c_str());
        }
    }
};

CReplacementFile::CReplacementFile(const std::wstring& target) {
    // GetTempFileNameW creates an empty file under a name no other file in the folder has.
    wchar_t name[MAX_PATH];
    if (isReadOnly(target) || !GetTempFileNameW(folderOf(target).c_str(), L"xml", 0, name)) {
        return;
    }
    auto state = std::make_unique<State>();
    state->target = target;
    state->temporary = name;
    state->file = CreateFileW(name, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (state->file != INVALID_HANDLE_VALUE) {
        state_ = std::move(state);
    }
}

CReplacementFile::~CReplacementFile() = default;

bool CReplacementFile::write(const std::string& bytes) {
    if (!state_) {
        return false;
    }
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0 && !state_->writeFailed) {
        const DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
        DWORD written = 0;
        if (!WriteFile(state_->file, data, chunk, &written, nullptr) || written == 0) {
            state_->writeFailed = true;
        }
        data += written;
        left -= written;
    }
    return !state_->writeFailed;
}

bool CReplacementFile::commit() {
    if (!state_) {
        return false;
    }
    std::unique_ptr<State> state = std::move(state_);
    const bool flushed = !state->writeFailed && FlushFileBuffers(state->file);
    state->close();
    if (!flushed || !MoveFileExW(state->temporary.c_str(), state->target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return false;
    }
    state->temporary.clear();
    return true;
}

}  // namespace xml
