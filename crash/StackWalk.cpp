#include "StackWalk.h"

namespace {

#if defined(_M_X64) || defined(__x86_64__)
constexpr DWORD kMachineType = IMAGE_FILE_MACHINE_AMD64;
#else
constexpr DWORD kMachineType = IMAGE_FILE_MACHINE_I386;
#endif

}  // namespace

CStackWalk::CStackWalk(HANDLE process, HANDLE thread, const CONTEXT& context)
    : process_(process), thread_(thread), context_(context), frame_(), steps_(0), cut_(false) {
#if defined(_M_X64) || defined(__x86_64__)
    frame_.AddrPC.Offset = context.Rip;
    frame_.AddrStack.Offset = context.Rsp;
    frame_.AddrFrame.Offset = context.Rbp;
#else
    frame_.AddrPC.Offset = context.Eip;
    frame_.AddrStack.Offset = context.Esp;
    frame_.AddrFrame.Offset = context.Ebp;
#endif
    frame_.AddrPC.Mode = AddrModeFlat;
    frame_.AddrStack.Mode = AddrModeFlat;
    frame_.AddrFrame.Mode = AddrModeFlat;
}

bool CStackWalk::step() {
    const DWORD64 previousStack = frame_.AddrStack.Offset;
    bool moved = unwind() && (steps_ == 0 || frame_.AddrStack.Offset > previousStack);
#if !defined(_M_X64) && !defined(__x86_64__)
    // i686 frames are chained by their frame pointers, and a frame address of 0 ends the chain.
    moved = moved && frame_.AddrFrame.Offset != 0;
#endif
    ++steps_;
    cut_ = moved && steps_ > kMostFrames;
    return moved && !cut_;
}

bool CStackWalk::walkWithLibrary() {
    return StackWalk64(kMachineType, process_, thread_, &frame_, &context_, nullptr, SymFunctionTableAccess64,
                       SymGetModuleBase64, nullptr) != FALSE;
}

#if defined(_M_X64) || defined(__x86_64__)

// The unwind tables of x86-64 images describe every frame, those without a frame pointer too
// (a thread's first frames have none: RBP is 0 there), so only the library ends the walk.
bool CStackWalk::unwind() { return walkWithLibrary(); }

#else

// Wine's debugging library unwinds an i686 frame of ours with the first frame-data entry of its
// function, which describes the prologue's first instruction, and so never leaves a function past
// its prologue: where its step does not move up the stack, the frame-pointer chain is followed
// (every image of ours keeps its frame pointers; the caller's is stored at the frame pointer, the
// return address above it). Frames without frame pointers, such as the system's leaf functions,
// are left to the library.
bool CStackWalk::unwind() {
    if (steps_ == 0)
        return walkWithLibrary();
    // A crashed function stopped at its first instruction (a breakpoint function of the system)
    // has pushed nothing yet: its return address is on top of the stack, the frame pointer is its
    // caller's. The library would follow the frame pointer and skip the caller. (Below the top, a
    // return address at a function's start is a call that never returns, and proves nothing.)
    DWORD saved[2];
    if (steps_ == 1 && atFunctionStart(frame_.AddrPC.Offset)) {
        if (!read(frame_.AddrStack.Offset, &saved[1], sizeof saved[1]))
            return false;
        saved[0] = static_cast<DWORD>(frame_.AddrFrame.Offset);
        frame_.AddrStack.Offset += sizeof saved[1];
    } else {
        const STACKFRAME64 before = frame_;
        if (walkWithLibrary() && frame_.AddrStack.Offset > before.AddrStack.Offset)
            return true;
        frame_ = before;
        if (!read(frame_.AddrFrame.Offset, saved, sizeof saved))
            return false;
        frame_.AddrStack.Offset = frame_.AddrFrame.Offset + sizeof saved;
    }
    if (saved[1] == 0)
        return false;
    frame_.AddrFrame.Offset = saved[0];
    frame_.AddrPC.Offset = saved[1];
    frame_.AddrReturn.Offset = saved[1];
    context_.Esp = static_cast<DWORD>(frame_.AddrStack.Offset);
    context_.Ebp = saved[0];
    context_.Eip = saved[1];
    return true;
}

bool CStackWalk::read(DWORD64 address, void* buffer, SIZE_T size) const {
    SIZE_T done = 0;
    return ReadProcessMemory(process_, reinterpret_cast<const void*>(static_cast<DWORD_PTR>(address)), buffer,
                             size, &done) &&
           done == size;
}

bool CStackWalk::atFunctionStart(DWORD64 address) const {
    SYMBOL_INFO symbol = {};
    symbol.SizeOfStruct = sizeof symbol;
    DWORD64 displacement = 0;
    return SymFromAddr(process_, address, &displacement, &symbol) && displacement == 0;
}

#endif
