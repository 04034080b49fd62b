/*
 * Reads a whole file in binary mode into a string, turning a failed open or read into an exception
 * with the path and the system's reason.
 */
#include "FileBytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "foundation/Utf8.h"

namespace {

struct FileCloser {
    // unique_ptr skips the deleter for a null pointer, so a failed open never reaches fclose.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

[[noreturn]] void failReading(const std::wstring& path, int error) {
    throw std::runtime_error("cannot read '" + toUtf8(path) + "': " + std::strerror(error));
}

}  // namespace

std::string readFileBytesOrThrow(const std::wstring& path) {
    const std::unique_ptr<std::FILE, FileCloser> file(_wfopen(path.c_str(), L"rb"));
    if (!file)
        failReading(path, errno);
    std::string bytes;
    char buffer[65536];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, count);
    // A count of zero ends the loop both at the end of the file and on an error; only ferror tells
    // them apart.
    if (std::ferror(file.get()))
        failReading(path, errno);
    return bytes;
}
