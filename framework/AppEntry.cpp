// The entry point of a program on the framework: linked in when the program defines no entry
// point of its own (test programs bring their own main).
#include <windows.h>

#include "framework/WinMain.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) { return AfxWinMain(); }
