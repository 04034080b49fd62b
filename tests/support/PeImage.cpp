/*
 * Reads a PE file as plain bytes, without loading it as a module. After checking the DOS and NT
 * signatures, readPeImage takes the file header, chooses the 32- or 64-bit optional header by its
 * magic number, and then follows the debug and export directories. The addresses in those
 * directories count from the loaded image's base, so they go through the section table to become
 * file offsets. A file that is cut short ends in std::runtime_error.
 */
#include "PeImage.h"

#include <cstring>
#include <optional>
#include <stdexcept>

#include <windows.h>

#include "FileBytes.h"
#include "foundation/Utf8.h"

namespace {

// Copied with memcpy because a structure may lie at an offset that is not aligned for T; T must be
// trivially copyable.
template <class T>
T readAt(const std::vector<char>& file, std::size_t offset) {
    if (offset + sizeof(T) > file.size())
        throw std::runtime_error("the image is cut short");
    T value;
    std::memcpy(&value, file.data() + offset, sizeof(T));
    return value;
}

// The file offset of a relative virtual address, through the section table.
std::size_t fileOffset(const std::vector<char>& file, std::size_t sections, unsigned count, DWORD rva) {
    for (unsigned i = 0; i < count; ++i) {
        const auto section = readAt<IMAGE_SECTION_HEADER>(file, sections + i * sizeof(IMAGE_SECTION_HEADER));
        // A section at address 0x2000 with its data at file offset 0x800 turns rva 0x2010 into
        // 0x2010 - 0x2000 + 0x800 = 0x810. The section's end is exclusive.
        if (rva >= section.VirtualAddress && rva < section.VirtualAddress + section.Misc.VirtualSize)
            return rva - section.VirtualAddress + section.PointerToRawData;
    }
    throw std::runtime_error("an address outside every section");
}

// Without a zero byte the text ends with the file, as strnlen is bounded by the bytes left.
std::string zeroEndedText(const std::vector<char>& file, std::size_t offset) {
    if (offset >= file.size())
        throw std::runtime_error("a name outside the file");
    return std::string(file.data() + offset, strnlen(file.data() + offset, file.size() - offset));
}

// A CodeView entry of the debug directory: "RSDS", the database's GUID and age, then its name.
constexpr DWORD kCodeViewSignature = 0x53445352;
// Counted from the start of the record: the GUID at 4, the age at 4 + 16 = 20, the name at 20 + 4
// = 24.
constexpr std::size_t kCodeViewGuidOffset = sizeof(DWORD);
constexpr std::size_t kCodeViewAgeOffset = kCodeViewGuidOffset + sizeof(GUID);
constexpr std::size_t kCodeViewNameOffset = kCodeViewAgeOffset + sizeof(DWORD);

void readProgramDatabase(const std::vector<char>& file, std::size_t sections, unsigned count,
                         const IMAGE_DATA_DIRECTORY& debug, PeImage& image) {
    if (debug.VirtualAddress == 0)
        return;
    const std::size_t entries = fileOffset(file, sections, count, debug.VirtualAddress);
    // Size counts bytes, and a rest shorter than one entry is ignored: with entries of 28 bytes, a
    // Size of 60 gives two.
    for (std::size_t at = 0; at + sizeof(IMAGE_DEBUG_DIRECTORY) <= debug.Size;
         at += sizeof(IMAGE_DEBUG_DIRECTORY)) {
        const auto entry = readAt<IMAGE_DEBUG_DIRECTORY>(file, entries + at);
        // Already a file offset, unlike the directory's own address, so it is not mapped through
        // the sections.
        const std::size_t record = entry.PointerToRawData;
        if (entry.Type == IMAGE_DEBUG_TYPE_CODEVIEW && readAt<DWORD>(file, record) == kCodeViewSignature) {
            image.programDatabaseGuid = readAt<GUID>(file, record + kCodeViewGuidOffset);
            image.programDatabaseAge = readAt<DWORD>(file, record + kCodeViewAgeOffset);
            image.programDatabase = zeroEndedText(file, record + kCodeViewNameOffset);
            return;
        }
    }
}

}  // namespace

PeImage readPeImage(const std::wstring& path) {
    const std::optional<std::string> bytes = readFileIfAny(path);
    if (!bytes)
        throw std::runtime_error("cannot open " + toUtf8(path));
    const std::vector<char> file(bytes->begin(), bytes->end());

    const auto dos = readAt<IMAGE_DOS_HEADER>(file, 0);
    const std::size_t headers = static_cast<std::size_t>(dos.e_lfanew);
    if (dos.e_magic != IMAGE_DOS_SIGNATURE || readAt<DWORD>(file, headers) != IMAGE_NT_SIGNATURE)
        throw std::runtime_error(toUtf8(path) + " is no program image");
    const auto fileHeader = readAt<IMAGE_FILE_HEADER>(file, headers + sizeof(DWORD));
    const std::size_t optional = headers + sizeof(DWORD) + sizeof(IMAGE_FILE_HEADER);
    // The section table follows the optional header, whose length varies, so the length stated in
    // the file header counts and not the size of a structure.
    const std::size_t sections = optional + fileHeader.SizeOfOptionalHeader;

    PeImage image;
    image.machine = fileHeader.Machine;
    image.timeDateStamp = fileHeader.TimeDateStamp;
    IMAGE_DATA_DIRECTORY exports;
    IMAGE_DATA_DIRECTORY debug;
    // Both layouts begin with the magic number, so it can be read before the layout is known.
    if (readAt<WORD>(file, optional) == IMAGE_NT_OPTIONAL_HDR64_MAGIC) {
        const auto header = readAt<IMAGE_OPTIONAL_HEADER64>(file, optional);
        image.subsystem = header.Subsystem;
        image.sizeOfImage = header.SizeOfImage;
        exports = header.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
        debug = header.DataDirectory[IMAGE_DIRECTORY_ENTRY_DEBUG];
    } else {
        const auto header = readAt<IMAGE_OPTIONAL_HEADER32>(file, optional);
        image.subsystem = header.Subsystem;
        image.sizeOfImage = header.SizeOfImage;
        exports = header.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
        debug = header.DataDirectory[IMAGE_DIRECTORY_ENTRY_DEBUG];
    }
    const unsigned count = fileHeader.NumberOfSections;
    // Done before the export check, because an image without exports returns early there.
    readProgramDatabase(file, sections, count, debug, image);
    if (exports.VirtualAddress == 0)
        return image;

    const auto directory =
        readAt<IMAGE_EXPORT_DIRECTORY>(file, fileOffset(file, sections, count, exports.VirtualAddress));
    const std::size_t names = fileOffset(file, sections, count, directory.AddressOfNames);
    // The table holds one 4-byte address for each name, and each is mapped on its own. Functions
    // exported by ordinal alone have no entry here and so are not listed.
    for (DWORD i = 0; i < directory.NumberOfNames; ++i) {
        const std::size_t name =
            fileOffset(file, sections, count, readAt<DWORD>(file, names + i * sizeof(DWORD)));
        image.exportNames.push_back(zeroEndedText(file, name));
    }
    return image;
}
