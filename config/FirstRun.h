#pragma once

// Marks the game's first start as done: the REG_DWORD "FirstRun" = 0 under
// HKEY_LOCAL_MACHINE\Software\<company>\<product>, with the names from the game module beside
// the executable. False when the module or its information cannot be had or the value cannot
// be written; nothing is shown.
bool clearFirstRun();
