/*
 * Checks that a whole file is loaded into memory, from a path or from an open stream, with a zero
 * byte after the contents that size does not count.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "foundation/Utf8.h"
#include "support/ScratchFolder.h"
#include "xml/FileToMemory.h"

namespace {

TEST(FileToMemory, EmptyFileGivesSizeZeroAndOneZeroByte) {
    ScratchFolder folder;
    const FileToMemory file(folder.writeFile(L"empty.xml", "").c_str());
    EXPECT_EQ(file.size, 0u);
    ASSERT_NE(file.data, nullptr);
    EXPECT_EQ(file.data[0], '\0');
}

TEST(FileToMemory, ReadsEveryByteAndAddsAZero) {
    ScratchFolder folder;
    // The explicit length keeps what follows the embedded zero; a plain literal would end after
    // 'a'.
    const std::string contents("a\0b\r\nc", 6);
    const FileToMemory file(folder.writeFile(L"bytes.bin", contents).c_str());
    ASSERT_EQ(file.size, contents.size());
    EXPECT_EQ(std::string(file.data, file.size), contents);
    EXPECT_EQ(file.data[file.size], '\0');
}

TEST(FileToMemory, MissingFileNamesThePathInQuotes) {
    ScratchFolder folder;
    const std::wstring path = folder.root() + L"\\missing.xml";
    try {
        FileToMemory file(path.c_str());
        FAIL() << "a missing file was read";
    } catch (const FileToMemory::InitError& error) {
        EXPECT_EQ(fromUtf8(error.what()), L"error opening file \"" + path + L"\"");
    }
}

TEST(FileToMemory, OpenFileIsReadWholeWhereverItsPositionStands) {
    ScratchFolder folder;
    std::FILE* open = _wfopen(folder.writeFile(L"whole.xml", "<root/>").c_str(), L"rb");
    ASSERT_NE(open, nullptr);
    // A read from this position would give only "ot/>", so the full text below proves that reading
    // starts at the beginning.
    std::fseek(open, 3, SEEK_SET);
    const FileToMemory file(open);
    EXPECT_EQ(std::string(file.data), "<root/>");
    std::fclose(open);
}

}  // namespace
