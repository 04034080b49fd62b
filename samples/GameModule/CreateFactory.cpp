// The library's one export; the .def files give it the name "_createFactory@0" in both builds.

#include "CGameModuleFactory.h"

extern "C" IGameModuleFactory* __stdcall createFactory() {
    return new CGameModuleFactory();
}
