#pragma once

/* The platform calling convention for member slots, for slot tables and calls written in C:
   `this` first, in ECX on 32-bit x86 (thiscall). C++ member functions get it by default from
   the mingw-w64 compilers (g++ and clang) on both targets. */
#if defined(__i386__)
#define SLOT_CALL __attribute__((thiscall))
#else
#define SLOT_CALL
#endif
