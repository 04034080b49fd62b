#pragma once

#include <string>
#include <vector>

// write FILE OUT: reads FILE as the programs do and saves it to OUT as the settings utility
// would; prints nothing. A save that cannot happen prints "error: cannot write OUT", exit 1.
int runWrite(const std::vector<std::wstring>& arguments);
