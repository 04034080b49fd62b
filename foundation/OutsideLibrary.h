#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include <windows.h>

#include "foundation/GameFolderLayout.h"
#include "foundation/IGeneric.h"
#include "foundation/Paths.h"

// Holding the outside libraries beside the executable and the objects they lend, the same way
// in both programs.

struct FreeLibraryOnExit {
    void operator()(HMODULE library) const { FreeLibrary(library); }
};
using LoadedLibrary = std::unique_ptr<std::remove_pointer_t<HMODULE>, FreeLibraryOnExit>;

// Objects of an outside library go back to it through their own release().
struct ReleaseOnExit {
    void operator()(IGeneric* object) const { object->release(); }
};
template <class Interface>
using Borrowed = std::unique_ptr<Interface, ReleaseOnExit>;

// By full path: a library of the same name elsewhere on the search path is never taken.
inline HMODULE loadProgramLibrary(const std::wstring& exeFolder, const wchar_t* name) {
    return LoadLibraryW(combinePath(exeFolder, name).c_str());
}

// The library's factory export (kFactoryEntry), or null.
template <class Entry>
Entry factoryEntry(HMODULE library) {
    return reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(library, kFactoryEntry)));
}
