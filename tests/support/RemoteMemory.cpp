/*
 * Allocates a block in the process that owns a window and copies bytes into and out of it. The
 * constructor either obtains both the process handle and the block or throws, so the other methods
 * use both unchecked.
 */
#include "support/RemoteMemory.h"

#include <stdexcept>

RemoteMemory::RemoteMemory(HWND window, std::size_t size) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process_ != nullptr)
        address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (address_ == nullptr) {
        // The destructor does not run when the constructor throws, so the handle must be closed
        // here.
        if (process_ != nullptr)
            CloseHandle(process_);
        throw std::runtime_error("no memory in the window's process");
    }
}

RemoteMemory::~RemoteMemory() {
    // MEM_RELEASE requires a size of 0 and frees the whole block.
    VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    CloseHandle(process_);
}

void RemoteMemory::write(std::size_t offset, const void* data, std::size_t size) const {
    if (!WriteProcessMemory(process_, at(offset), data, size, nullptr))
        throw std::runtime_error("cannot write into the window's process");
}

void RemoteMemory::read(std::size_t offset, void* data, std::size_t size) const {
    if (!ReadProcessMemory(process_, at(offset), data, size, nullptr))
        throw std::runtime_error("cannot read from the window's process");
}
