#pragma once

#include <windows.h>

// This library's own handle, as its entry point received it.
HMODULE thisLibrary();
