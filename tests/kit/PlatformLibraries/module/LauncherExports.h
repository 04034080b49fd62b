#pragma once

#include "BoundedText.h"
#include "launcher/IApplicationInfo.h"

// Calls the launcher's exports that a game module may call, by the kit's names, and says what
// they answered: "isFirstRun=<0|1> MyRegisterClass=<atom>", or which export is missing.
WideText callLauncherExports(IApplicationInfo& info);
