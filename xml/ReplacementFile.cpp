/*
 * Drives a save on top of the platform's calls: write() repeats until all bytes are taken, and one
 * refused write sets a lasting failure that makes commit() drop the temporary file instead of
 * replacing the target.
 */
#include "xml/ReplacementFile.h"

namespace xml {

bool CReplacementFile::write(const std::string& bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (isOpen() && !writeFailed_ && left > 0) {
        const std::size_t written = writeSome(data, left);
        writeFailed_ = written == 0;
        data += written;
        left -= written;
    }
    return isOpen() && !writeFailed_;
}

bool CReplacementFile::commit() {
    const bool replaced = isOpen() && !writeFailed_ && replaceTarget();
    close();
    return replaced;
}

std::wstring CReplacementFile::temporaryPath(const std::wstring& target) { return target + L".saving"; }

}  // namespace xml
