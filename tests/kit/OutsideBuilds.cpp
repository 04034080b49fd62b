/*
 * Resolves the kit-test folder beside the module's own folder to a full path.
 */
#include "OutsideBuilds.h"

#include "foundation/Paths.h"

std::wstring outsideBuilds() { return getFullPath(combinePath(getModuleFolder(), L"..\\kit-test")); }
