/*
 * Redirects one imported function of the running executable by overwriting its slot in the import
 * table in memory. The walk goes from the DOS header to the NT headers, over the library
 * descriptors, then over two parallel tables: one gives the name, the other the address to patch.
 * Only calls that go through this executable's slot are affected; other modules keep their own
 * import tables.
 */
#include "ImportPatch.h"

#include <cstring>

#include <windows.h>

namespace {

template <class T>
T* atOffset(BYTE* base, DWORD offset) {
    return reinterpret_cast<T*>(base + offset);
}

bool namesFunction(BYTE* base, const IMAGE_THUNK_DATA& name, const char* function) {
    // An import by ordinal carries no name, so its value must not be taken for an offset to one.
    if (IMAGE_SNAP_BY_ORDINAL(name.u1.Ordinal))
        return false;
    const auto* byName = atOffset<IMAGE_IMPORT_BY_NAME>(base, static_cast<DWORD>(name.u1.AddressOfData));
    return std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0;
}

}  // namespace

bool replaceImport(const char* library, const char* function, const void* replacement) {
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    const auto* headers = atOffset<IMAGE_NT_HEADERS>(base, static_cast<DWORD>(dos->e_lfanew));
    const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* descriptor = atOffset<IMAGE_IMPORT_DESCRIPTOR>(base, imports.VirtualAddress);
         descriptor->Name != 0; ++descriptor) {
        if (lstrcmpiA(atOffset<char>(base, descriptor->Name), library) != 0)
            continue;
        // The names stay in the original table; the loader has overwritten the other with
        // addresses.
        auto* name = atOffset<IMAGE_THUNK_DATA>(base, descriptor->OriginalFirstThunk);
        auto* address = atOffset<IMAGE_THUNK_DATA>(base, descriptor->FirstThunk);
        // Both tables advance together, because entry n of the names belongs to slot n; a zero
        // entry ends the list.
        for (; name->u1.AddressOfData != 0; ++name, ++address) {
            if (!namesFunction(base, *name, function))
                continue;
            DWORD protection = 0;
            if (!VirtualProtect(&address->u1.Function, sizeof address->u1.Function, PAGE_READWRITE,
                                &protection))
                return false;
            address->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
            VirtualProtect(&address->u1.Function, sizeof address->u1.Function, protection, &protection);
            return true;
        }
    }
    return false;
}
