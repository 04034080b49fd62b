#include "xml/ReplacementFile.h"

#include <windows.h>

namespace xml {

namespace {

// A read-only target could not be opened for writing: refuse it before anything is written,
// whatever the replacement would make of it.
bool isReadOnly(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// Windows' ReplaceFileW keeps the target's attributes itself; Wine's gives the file those of
// the temporary one, so they are put back. A failure here leaves the new contents in place.
void restoreAttributes(const std::wstring& path, DWORD attributes) {
    if (attributes != INVALID_FILE_ATTRIBUTES && GetFileAttributesW(path.c_str()) != attributes)
        SetFileAttributesW(path.c_str(), attributes);
}

// ReplaceFileW keeps the target's attributes, access control list and creation time; a target
// that is not there (any more) is simply the temporary file renamed.
bool putInPlace(const std::wstring& temporary, const std::wstring& target) {
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                     nullptr)) {
        restoreAttributes(target, attributes);
        return true;
    }
    return GetLastError() == ERROR_FILE_NOT_FOUND &&
           MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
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
    // Cleaning up after a failed save keeps the failure's error code for the caller.
    ~State() {
        const DWORD error = GetLastError();
        close();
        if (!replaced) {
            DeleteFileW(temporary.c_str());
        }
        SetLastError(error);
    }
};

CReplacementFile::CReplacementFile(const std::wstring& target) {
    if (isReadOnly(target)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return;
    }
    auto state = std::make_unique<State>();
    state->target = target;
    state->temporary = temporaryPath(target);
    // Not shared: a second save of the same file at the same time fails instead of mixing in.
    // A leftover of a killed save is truncated here and goes with this save.
    state->file = CreateFileW(state->temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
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
    state_->replaced = flushed && putInPlace(state_->temporary, state_->target);
    return state_->replaced;
}

void CReplacementFile::close() { state_.reset(); }

}  // namespace xml
