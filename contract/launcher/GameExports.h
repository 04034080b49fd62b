#pragma once

/* What a game module may call back in Game.exe: the launcher exports these three functions
   under the platform compiler's decorated names, which differ per target. A module finds them
   with GetProcAddress(GetModuleHandleW(NULL), name) and calls them on the launcher's thread.
   Usable from C and C++. */

#include <windows.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

/* Registers the game window's class "GameWindowClass576" for `instance`; the class atom, or 0
   (so 0 when the launcher has registered it already). */
typedef unsigned short(__cdecl* MyRegisterClassFunction)(HINSTANCE instance);
/* True unless HKEY_LOCAL_MACHINE\<subKey> holds the REG_DWORD "FirstRun" = 0. */
typedef bool(__cdecl* IsFirstRunFunction)(const wchar_t* subKey);
/* Starts "<folder>\config.exe" (with " /autodetect" when asked) and does not wait; the
   process handle, which the caller closes, or INVALID_HANDLE_VALUE. */
typedef void*(__cdecl* StartConfigUtilFunction)(const wchar_t* folder, bool autodetect);

#if defined(_WIN64)
#define GAME_EXPORT_MY_REGISTER_CLASS "?MyRegisterClass@@YAGPEAUHINSTANCE__@@@Z"
#define GAME_EXPORT_IS_FIRST_RUN "?isFirstRun@@YA_NPEB_W@Z"
#define GAME_EXPORT_START_CONFIG_UTIL "?startConfigUtil@@YAPEAXPEB_W_N@Z"
#else
#define GAME_EXPORT_MY_REGISTER_CLASS "?MyRegisterClass@@YAGPAUHINSTANCE__@@@Z"
#define GAME_EXPORT_IS_FIRST_RUN "?isFirstRun@@YA_NPB_W@Z"
#define GAME_EXPORT_START_CONFIG_UTIL "?startConfigUtil@@YAPAXPB_W_N@Z"
#endif
