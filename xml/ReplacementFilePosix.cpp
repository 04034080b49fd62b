#include "xml/ReplacementFile.h"

#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/Utf8.h"

namespace xml {

struct CReplacementFile::State {
    std::string target;
    std::string temporary;
    int file = -1;
    bool writeFailed = false;

    void close() {
        if (file >= 0) {
            ::close(file);
            file = -1;
        }
    }
    ~State() {
        close();
        if (!temporary.empty()) {
            std::remove(temporary.c_str());
        }
    }
};

namespace {

// Like the Windows read-only attribute: a target nobody may write to is not replaced.
bool isReadOnly(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

CReplacementFile::CReplacementFile(const std::wstring& target) {
    auto state = std::make_unique<State>();
    state->target = toUtf8(target);
    if (isReadOnly(state->target)) {
        return;
    }
    const std::string pattern = toUtf8(folderOf(target)) + "/xmlXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    state->file = mkstemp(name.data());
    if (state->file >= 0) {
        state->temporary = name.data();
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
        const ssize_t written = ::write(state_->file, data, left);
        if (written <= 0) {
            state_->writeFailed = true;
        } else {
            data += written;
            left -= static_cast<std::size_t>(written);
        }
    }
    return !state_->writeFailed;
}

bool CReplacementFile::commit() {
    if (!state_) {
        return false;
    }
    std::unique_ptr<State> state = std::move(state_);
    const bool flushed = !state->writeFailed && fsync(state->file) == 0;
    state->close();
    if (!flushed || std::rename(state->temporary.c_str(), state->target.c_str()) != 0) {
        return false;
    }
    state->temporary.clear();
    return true;
}

}  // namespace xml
