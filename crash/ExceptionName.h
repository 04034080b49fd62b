#pragma once

#include <windows.h>

// The name of an exception code: the platform's constant name without its EXCEPTION_ or STATUS_
// prefix, or the name of a runtime's end that RuntimeEnds.h reports, else the system's message text for the
// code (from NTDLL's message table, kept in one process-wide buffer), else an empty name.
const char* exceptionName(DWORD code);
