/*
 * Finds an address's place from the image headers in memory: VirtualQuery gives the allocation's
 * start, which for a loaded module is also its handle, so one pointer serves both the name lookup
 * and the headers.
 */
#include "LogicalAddress.h"

bool getLogicalAddress(const void* address, char* module, DWORD& section, ULONGLONG& offset) {
    section = 0;
    offset = 0;
    MEMORY_BASIC_INFORMATION region;
    // A free region has no allocation base, and a null handle would name the executable.
    if (VirtualQuery(address, &region, sizeof region) == 0 || region.AllocationBase == nullptr ||
        GetModuleFileNameA(static_cast<HMODULE>(region.AllocationBase), module, kModuleNameBytes) == 0) {
        module[0] = '\0';
        return false;
    }
    // A name that filled the buffer comes back without its terminator.
    module[kModuleNameBytes - 1] = '\0';

    const auto* image = static_cast<const BYTE*>(region.AllocationBase);
    const auto* dosHeader = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
    const auto* ntHeaders = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + dosHeader->e_lfanew);
    const IMAGE_SECTION_HEADER* sections = IMAGE_FIRST_SECTION(ntHeaders);
    const ULONGLONG relative = static_cast<const BYTE*>(address) - image;
    for (WORD i = 0; i < ntHeaders->FileHeader.NumberOfSections; ++i) {
        const ULONGLONG start = sections[i].VirtualAddress;
        // The larger size counts: the raw size is padded to the file alignment, while the virtual
        // size also covers zero-filled data that the file leaves out.
        const ULONGLONG size = sections[i].SizeOfRawData > sections[i].Misc.VirtualSize
                                   ? sections[i].SizeOfRawData
                                   : sections[i].Misc.VirtualSize;
        if (start <= relative && relative <= start + size) {
            // With a first section at 0x1000, an address 0x1234 past the image's start gives
            // section 1, offset 0x234.
            section = i + 1;
            offset = relative - start;
            return true;
        }
    }
    return false;
}
