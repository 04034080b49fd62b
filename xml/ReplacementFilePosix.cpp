/*
 * Does the platform's part of a save with POSIX calls. The constructor hands its state over only
 * when the temporary file opened, so a null state means nothing is open. replaceTarget() flushes,
 * closes and renames; the State destructor, run by close() or with the object, removes the
 * temporary file unless the rename succeeded.
 */
#include "xml/ReplacementFile.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/Utf8.h"

namespace xml {

struct CReplacementFile::State {
    std::string target;
    std::string temporary;
    int file = -1;
    bool replaced = false;

    void close() {
        if (file >= 0) {
            ::close(file);
            file = -1;
        }
    }
    ~State() {
        close();
        if (!replaced && !temporary.empty()) {
            std::remove(temporary.c_str());
        }
    }
};

namespace {

// Like the Windows read-only attribute: a target nobody may write to is not replaced.
bool isReadOnly(const std::string& path) {
    struct stat status;
    // A target that cannot be examined, such as one not there yet, passes; mode 0444 is refused,
    // 0644 is not.
    return stat(path.c_str(), &status) == 0 && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

CReplacementFile::CReplacementFile(const std::wstring& target) {
    auto state = std::make_unique<State>();
    state->target = toUtf8(target);
    if (isReadOnly(state->target)) {
        return;
    }
    // A leftover of a killed save is truncated here and goes with this save.
    state->temporary = toUtf8(temporaryPath(target));
    state->file = ::open(state->temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (state->file >= 0) {
        state_ = std::move(state);
    } else {
        // Nothing was opened, so the empty name keeps the destructor from removing a file this
        // save does not hold.
        state->temporary.clear();
    }
}

CReplacementFile::~CReplacementFile() = default;

std::size_t CReplacementFile::writeSome(const char* data, std::size_t size) {
    const ssize_t written = ::write(state_->file, data, size);
    return written > 0 ? static_cast<std::size_t>(written) : 0;
}

bool CReplacementFile::replaceTarget() {
    // The contents must be on disk before the rename, or a crash could leave the target's name on
    // incomplete data.
    const bool flushed = fsync(state_->file) == 0;
    state_->close();
    state_->replaced = flushed && std::rename(state_->temporary.c_str(), state_->target.c_str()) == 0;
    return state_->replaced;
}

void CReplacementFile::close() { state_.reset(); }

}  // namespace xml
