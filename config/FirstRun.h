#pragma once

#include "config/GameModuleNames.h"

// Marks the game's first start as done: the REG_DWORD kFirstRunValue = 0 under
// HKEY_LOCAL_MACHINE\Software\<company>\<product>, with the names the game module told. False
// when the value cannot be written; nothing is shown.
bool clearFirstRun(const GameModuleNames& names);
