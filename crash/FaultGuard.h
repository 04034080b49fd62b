#pragma once

// Runs `body(argument)` so that an exception raised on this thread inside it (a bad read, a
// fault in a library) ends only the body: returns false when that happened, true otherwise.
// Meant for the crash filter, where reading a crashed program's memory can fault. Functions
// that probe memory by faulting on purpose must not be called inside it: the guard takes
// their faults for its own.
bool runGuarded(void (*body)(void*), void* argument);
