#pragma once

#include <cstddef>
#include <cstdio>

#include "foundation/GenException.h"

// A whole file in memory, followed by one zero byte so that it reads as a zero-terminated text.
class FileToMemory {
public:
    class InitError : public gen_exception {
    public:
        using gen_exception::gen_exception;
    };

    // Opens `path` for shared reading and reads it whole. Throws InitError when the file cannot
    // be opened or read.
    explicit FileToMemory(const wchar_t* path);
    // Reads the whole of an open file, wherever its position stands; the caller keeps and
    // closes the file. Throws InitError when fewer bytes arrive than the file holds.
    explicit FileToMemory(std::FILE* file);
    ~FileToMemory();
    FileToMemory(const FileToMemory&) = delete;
    FileToMemory& operator=(const FileToMemory&) = delete;

    char* data;        // size + 1 bytes, owned
    std::size_t size;  // the bytes of the file, the closing zero not counted

private:
    void read(std::FILE* file);
};
