// The little of a runtime that these libraries need and that the platform's C and C++ runtimes
// would give them: the entry point, memory from the process heap, the trap for a call of a pure
// virtual slot, the mark of floating-point use and the memory functions that the compiler's own
// code calls (copies and zeroing of objects). Without a runtime
// nothing runs static constructors, so the libraries have no globals that need one.

#include "LibraryRuntime.h"

namespace {

HMODULE library = nullptr;

}  // namespace

HMODULE thisLibrary() { return library; }

extern "C" BOOL WINAPI _DllMainCRTStartup(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH)
        library = instance;
    return TRUE;
}

void* operator new(size_t size) {
    void* memory = HeapAlloc(GetProcessHeap(), 0, size);
    if (memory == nullptr)
        __debugbreak();
    return memory;
}

void operator delete(void* memory) noexcept { HeapFree(GetProcessHeap(), 0, memory); }

void operator delete(void* memory, size_t) noexcept { HeapFree(GetProcessHeap(), 0, memory); }

extern "C" int __cdecl _purecall() {
    __debugbreak();
    return 0;
}

extern "C" int _fltused = 0;

// Byte by byte through volatile pointers, which the optimiser cannot turn back into calls of
// these very functions.
extern "C" void* __cdecl memset(void* target, int value, size_t size) {
    volatile unsigned char* bytes = static_cast<unsigned char*>(target);
    while (size-- > 0)
        *bytes++ = static_cast<unsigned char>(value);
    return target;
}

extern "C" void* __cdecl memcpy(void* target, const void* source, size_t size) {
    volatile unsigned char* to = static_cast<unsigned char*>(target);
    const unsigned char* from = static_cast<const unsigned char*>(source);
    while (size-- > 0)
        *to++ = *from++;
    return target;
}
