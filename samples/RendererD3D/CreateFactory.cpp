// The library's one export; the kit gives it the name "_createFactory@0" in both builds.

#include <new>

#include "CRendererFactory.h"

extern "C" IRendererFactory* __stdcall createFactory() { return new (std::nothrow) CRendererFactory(); }
