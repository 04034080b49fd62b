#pragma once

// Running out of memory is a crash to report: installOutOfMemoryHandler makes the global
// operator new, when an allocation fails, stop at a breakpoint, which reaches the crash reporter
// when no debugger is attached. Should execution go on, the handler that was installed before
// is called, when there is one, and the allocation is tried again.
void installOutOfMemoryHandler();

void outOfMemoryHandler();
