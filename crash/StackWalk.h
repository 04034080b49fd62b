#pragma once

#include <windows.h>

#include <dbghelp.h>

// The call stack of the crashed thread, one frame at a time, as StackWalk64 gives it: the first
// step gives the frame of the context itself. The walk ends where the stack ends, where a step
// fails, and where a step would not move up the stack (a damaged stack or an unwinder that
// cannot leave a frame must not make the report endless).
class CStackWalk final {
public:
    CStackWalk(HANDLE process, const CONTEXT& context);

    // Moves to the next frame; false when there is none.
    bool step();
    const STACKFRAME64& frame() const { return frame_; }

private:
    // Moves to the caller's frame, or on the first step to the context's own.
    bool unwind();
    bool walkWithLibrary();
#if !defined(_M_X64) && !defined(__x86_64__)
    bool read(DWORD64 address, void* buffer, SIZE_T size) const;
    bool atFunctionStart(DWORD64 address) const;
#endif

    HANDLE process_;
    CONTEXT context_;
    STACKFRAME64 frame_;
    // Frames given so far.
    unsigned steps_;
};
