#pragma once

#include <windows.h>

// The one top-level window the game module draws in. The launcher creates and shows it but
// never moves, sizes or destroys it; its destruction posts the quit message that ends the
// module's message loop.

// Registers "GameWindowClass576"; the class atom, or 0. Either way the current launcher context
// counts it as registered. Exported for the game module under the platform compiler's decorated
// name.
unsigned short MyRegisterClass(HINSTANCE instance);

// Creates and shows the window of the class that `instance` registered: a top-most pop-up for
// full screen, else a fixed-size captioned window. False when the window cannot be created.
bool createGameWindow(HINSTANCE instance, bool fullScreen);

// The game window, or null before it exists.
HWND gameWindow();

LRESULT CALLBACK gameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// While the game window is in the foreground: keep the cursor inside its client area and hide
// it, or let it go and show it again.
void confineCursor();
void releaseCursor();
