// The library's one export; the kit gives it the name "_createFactory@0" in both builds.

#include "CGameModuleFactory.h"

extern "C" IGameModuleFactory* __stdcall createFactory() { return new CGameModuleFactory(); }
