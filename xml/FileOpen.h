#pragma once

#include <cstdio>

// The file system seam of the document loading: opens `path` as raw bytes for reading,
// shared with other readers. Null when it cannot be opened.
std::FILE* openForSharedReading(const wchar_t* path);

// Closes a file opened above when it goes out of scope.
class CFileCloser {
public:
    explicit CFileCloser(std::FILE* file) : file_(file) {}
    ~CFileCloser() { std::fclose(file_); }
    CFileCloser(const CFileCloser&) = delete;
    CFileCloser& operator=(const CFileCloser&) = delete;

private:
    std::FILE* file_;
};
