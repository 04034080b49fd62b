#pragma once

#include <windows.h>
#include <dbghelp.h>

class CBoundedText;

// The variables of a crash report: each symbol that SymEnumSymbols hands over becomes one
// report line with its name, size, type name and value, read from the process's own memory.
// Structures are opened member by member.

// The SymEnumSymbols callback. `userContext` is the STACKFRAME64 of the frame whose locals and
// parameters are listed, or null for global variables. Each symbol is formatted inside its own
// fault guard; a symbol whose formatting faults is named in a "punting on symbol" line.
// Always returns TRUE so that the enumeration goes on.
BOOL CALLBACK symbolCallback(SYMBOL_INFO* symbol, ULONG symbolSize, void* userContext);

// The text of one symbol; false when the symbol is not written (a function, or a value held in
// a register).
bool formatSymbol(const SYMBOL_INFO& symbol, const STACKFRAME64* frame, CBoundedText& out);

// Appends the name of the type and, for a type with children, one line per child with its
// value at `address` plus the child's offset; `handled` tells whether the children were written.
void dumpType(CBoundedText& out, DWORD64 modBase, DWORD typeIndex, unsigned level, DWORD_PTR address,
              bool& handled);

// The basic type of a symbol or type (2 char, 3 wide char, 8 float, ...); 0 when unknown.
DWORD basicType(DWORD typeIndex, DWORD64 modBase);

// Appends " = " and the value of `length` bytes at `address`; nothing for a length other than
// 1, 2, 4 or 8.
void formatValue(CBoundedText& out, DWORD basicType, ULONG64 length, DWORD_PTR address);
