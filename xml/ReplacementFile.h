#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace xml {

// The new contents of a file, written under a temporary name beside the target and put in the
// target's place only once all of it is on disk: a save that fails part-way leaves the previous
// file exactly as it was. An existing target is replaced as the system replaces a file, so that
// it keeps what belongs to the file rather than to its contents (on Windows its attributes,
// access control list and creation time). The temporary name comes from the target's, so a file
// left by a save that was killed is taken over (and so removed) by the next save of the same
// target. The file system calls live in one source per platform; on Windows, a step that fails
// leaves its error code for GetLastError, also after the clean-up that follows.
class CReplacementFile {
public:
    // Creates the temporary file; isOpen() tells whether that worked. A read-only target is
    // refused here, as opening it for writing would be.
    explicit CReplacementFile(const std::wstring& target);
    // Removes the temporary file unless commit() put it in the target's place.
    ~CReplacementFile();
    CReplacementFile(const CReplacementFile&) = delete;
    CReplacementFile& operator=(const CReplacementFile&) = delete;

    bool isOpen() const { return state_ != nullptr; }
    // Appends the bytes as they are; false when the system took fewer (or nothing is open).
    bool write(const std::string& bytes);
    // Flushes the file to disk, closes it and moves it over the target, in one step that either
    // happens whole or not at all. False when any write or step failed; the temporary file is
    // removed and the target untouched then.
    bool commit();

    // The temporary file's path while `target` is saved.
    static std::wstring temporaryPath(const std::wstring& target);

private:
    // The platform's part. writeSome writes some of the bytes, 0 when the system refused.
    // replaceTarget flushes and closes the file and moves it over the target. close removes the
    // temporary file if it is still there.
    std::size_t writeSome(const char* data, std::size_t size);
    bool replaceTarget();
    void close();

    // The platform's open temporary file.
    struct State;
    std::unique_ptr<State> state_;
    bool writeFailed_ = false;
};

}  // namespace xml
