/*
 * Loads a whole file into one owned, zero-terminated buffer. Both constructors go through read(),
 * which measures the file by seeking to its end, rewinds and then demands exactly that many bytes.
 */
#include "FileToMemory.h"

#include <memory>
#include <string>

#include "xml/FileOpen.h"

FileToMemory::FileToMemory(const wchar_t* path) : data(nullptr), size(0) {
    std::FILE* file = openForSharedReading(path);
    if (file == nullptr)
        throw InitError(L"error opening file \"" + std::wstring(path) + L"\"");
    // Created after the null check, since fclose must not get a null pointer; it closes the file
    // even when read() throws.
    CFileCloser closer(file);
    read(file);
}

FileToMemory::FileToMemory(std::FILE* file) : data(nullptr), size(0) { read(file); }

FileToMemory::~FileToMemory() { delete[] data; }

void FileToMemory::read(std::FILE* file) {
    static const char kReadFailed[] = "error reading file to memory";
    if (std::fseek(file, 0, SEEK_END) != 0)
        throw InitError(kReadFailed);
    const long length = std::ftell(file);
    if (length < 0 || std::fseek(file, 0, SEEK_SET) != 0)
        throw InitError(kReadFailed);
    // An empty file gives 0 here and still gets a one-byte buffer holding the closing zero.
    const std::size_t expected = static_cast<std::size_t>(length);
    // Held here until complete: a constructor that throws runs no destructor.
    std::unique_ptr<char[]> buffer(new char[expected + 1]);
    if (std::fread(buffer.get(), 1, expected, file) != expected)
        throw InitError(kReadFailed);
    buffer[expected] = '\0';
    data = buffer.release();
    size = expected;
}
