#pragma once

#include <string>
#include <vector>

// check FILE: reads FILE as the programs do; prints "ok".
int runCheck(const std::vector<std::wstring>& arguments);
