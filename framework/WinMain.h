#pragma once

// The program's life: the application object's InitInstance, then Run or ExitInstance. The exit
// code; -1 when there is no application object, or when an exception left InitInstance, after a
// message box with its text.
int AfxWinMain();
