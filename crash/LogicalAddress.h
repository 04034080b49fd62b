#pragma once

#include <windows.h>

constexpr DWORD kModuleNameBytes = 260;

// Where `address` lies: the full file name of the module that holds it (into `module`, 260
// bytes), the 1-based number of the section and the offset in that section. False with section
// and offset 0 when no section holds it; `module` is then empty when no module holds it.
bool getLogicalAddress(const void* address, char* module, DWORD& section, ULONGLONG& offset);
