#pragma once

// Points this executable's import of `function` from `library` (names as its import table
// writes them) at `replacement`, so that the code that calls it meets a system that fails the
// way a test needs. False when the executable imports no such function.
bool replaceImport(const char* library, const char* function, const void* replacement);
