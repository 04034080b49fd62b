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
    bool replaced = false;

    void close() {
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            file = INVALID_HANDLE_VALUE;
        }
    }
    ~State() {
        close();
        if (!replaced) {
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

std::size_t CReplacementFile::writeSome(const char* data, std::size_t size) {
    const DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    DWORD written = 0;
    return WriteFile(state_->file, data, chunk, &written, nullptr) ? written : 0;
}

bool CReplacementFile::replaceTarget() {
    const bool flushed = FlushFileBuffers(state_->file);
    state_->close();
    state_->replaced = flushed && MoveFileExW(state_->temporary.c_str(), state_->target.c_str(),
                                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    return state_->replaced;
}

void CReplacementFile::close() {
    state_.reset();
}

}  // namespace xml
