#pragma once

#include "AdapterFacts.h"

// Reads the default adapter through Direct3D 9. False, with `facts` untouched, where the
// system has no Direct3D 9 (the library must still load there).
bool readDirect3D9Adapter(AdapterFacts& facts);
