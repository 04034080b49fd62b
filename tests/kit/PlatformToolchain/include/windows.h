#pragma once

/* A stand-in for the platform SDK's windows.h, which this machine does not have: the types,
   constants and functions that the kit's headers and the platform-ABI test libraries use,
   declared as the SDK declares them (STRICT handles, standard-call imports from the system's
   libraries). Nothing else: a library that needs more fails to compile. */

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int BOOL;
typedef unsigned long DWORD;
typedef unsigned int UINT;
typedef void* HANDLE;
typedef void* LPVOID;
typedef size_t SIZE_T;
typedef wchar_t WCHAR;

#define DECLARE_HANDLE(name) \
    struct name##__ {        \
        int unused;          \
    };                       \
    typedef struct name##__* name
DECLARE_HANDLE(HWND);
DECLARE_HANDLE(HINSTANCE);
typedef HINSTANCE HMODULE;

#define WINAPI __stdcall
#define DECLSPEC_IMPORT __declspec(dllimport)
typedef ptrdiff_t(WINAPI* FARPROC)(void);

#define TRUE 1
#define FALSE 0
#define MAX_PATH 260
#define INVALID_HANDLE_VALUE ((HANDLE)(ptrdiff_t)-1)
#define GENERIC_READ 0x80000000UL
#define FILE_APPEND_DATA 0x0004UL
#define FILE_SHARE_READ 0x00000001UL
#define FILE_SHARE_WRITE 0x00000002UL
#define OPEN_EXISTING 3UL
#define OPEN_ALWAYS 4UL
#define FILE_ATTRIBUTE_NORMAL 0x00000080UL
#define CP_UTF8 65001u
#define DLL_PROCESS_ATTACH 1UL

DECLSPEC_IMPORT HANDLE WINAPI GetProcessHeap(void);
DECLSPEC_IMPORT LPVOID WINAPI HeapAlloc(HANDLE heap, DWORD flags, SIZE_T bytes);
DECLSPEC_IMPORT BOOL WINAPI HeapFree(HANDLE heap, DWORD flags, LPVOID memory);

DECLSPEC_IMPORT HANDLE WINAPI CreateFileW(const WCHAR* name, DWORD access, DWORD share, void* security,
                                          DWORD disposition, DWORD attributes, HANDLE templateFile);
DECLSPEC_IMPORT BOOL WINAPI ReadFile(HANDLE file, void* buffer, DWORD size, DWORD* read, void* overlapped);
DECLSPEC_IMPORT BOOL WINAPI WriteFile(HANDLE file, const void* buffer, DWORD size, DWORD* written,
                                      void* overlapped);
DECLSPEC_IMPORT BOOL WINAPI CloseHandle(HANDLE object);

DECLSPEC_IMPORT DWORD WINAPI GetModuleFileNameW(HMODULE module, WCHAR* path, DWORD capacity);
DECLSPEC_IMPORT HMODULE WINAPI GetModuleHandleW(const WCHAR* name);
DECLSPEC_IMPORT FARPROC WINAPI GetProcAddress(HMODULE module, const char* name);

DECLSPEC_IMPORT int WINAPI MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int length,
                                               WCHAR* wide, int capacity);
DECLSPEC_IMPORT int WINAPI WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR* wide, int length,
                                               char* text, int capacity, const char* fallback,
                                               BOOL* usedFallback);

#ifdef __cplusplus
}
#endif
