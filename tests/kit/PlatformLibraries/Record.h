#pragma once

#include "BoundedText.h"

// Appends `line` to this library's record, which the tests read: the library's file name with
// ".log" for ".dll", beside it, a line each, in UTF-8.
void record(const WideText& line);
