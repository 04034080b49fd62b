#pragma once

#include <string>
#include <vector>

// value TYPE TEXT: converts TEXT as the typed getters do and prints the value: whole numbers
// in decimal, true/false, floats as printf "%.9g" separated by one space, 7-bit text as it is.
// A malformed TEXT prints "malformed", exit 1; an unknown TYPE shows the types, exit 2.
int runValue(const std::vector<std::wstring>& arguments);
