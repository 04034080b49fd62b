#pragma once

#include <string>

// Starts `program` (a full path, run in its own folder) and returns the seconds from just
// before the process is created until a top-level window of it is visible. That window must be
// a property sheet: an error box that some broken start shows instead would time something
// else. The window is then closed as the close box closes it, and the process waited for.
// Throws std::runtime_error when the program does not start, ends or shows no window in time,
// shows something other than a sheet, or does not end after its window was closed.
double secondsToFirstWindow(const std::wstring& program);
