#pragma once

#include <windows.h>

#include <dbghelp.h>

// The call stack of the crashed thread, one frame at a time, as StackWalk64 gives it: the first
// step gives the frame of the context itself. The walk ends where the stack ends, where a step
// fails, and where a step would not move up the stack (a damaged stack or an unwinder that
// cannot leave a frame must not make the report endless), and after kMostFrames frames: an
// unbounded recursion fills the stack with thousands of frames of the same function, whose
// report would take minutes and megabytes. The thread is any thread of this process, walked
// from another one: `thread` is a real handle of it.
class CStackWalk final {
public:
    static constexpr unsigned kMostFrames = 256;

    CStackWalk(HANDLE process, HANDLE thread, const CONTEXT& context);

    // Moves to the next frame; false when there is none.
    bool step();
    const STACKFRAME64& frame() const { return frame_; }
    // Whether the walk ended at kMostFrames with more frames below.
    bool cut() const { return cut_; }
    // The address that names the frame's code: the context's own for the first frame, else the
    // return address less one, which lies in the call even where the call is the function's
    // last instruction (a call of a function that never returns, such as abort).
    DWORD64 codeAddress() const { return steps_ <= 1 ? frame_.AddrPC.Offset : frame_.AddrPC.Offset - 1; }

private:
    // Moves to the caller's frame, or on the first step to the context's own.
    bool unwind();
    bool walkWithLibrary();
#if !defined(_M_X64) && !defined(__x86_64__)
    bool read(DWORD64 address, void* buffer, SIZE_T size) const;
    bool atFunctionStart(DWORD64 address) const;
#endif

    HANDLE process_;
    HANDLE thread_;
    CONTEXT context_;
    STACKFRAME64 frame_;
    // Frames given so far.
    unsigned steps_;
    bool cut_;
};
