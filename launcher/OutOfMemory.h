#pragma once

// Makes the global operator new stop at a debugger trap (or the crash reporter) when memory
// runs out, and then hand over to the new handler that was installed before.
void installOutOfMemoryHandler();
