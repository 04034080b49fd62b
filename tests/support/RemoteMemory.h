#pragma once

#include <cstddef>

#include <windows.h>

// A block of memory inside another process, for the messages that answer through pointers:
// the system carries none of the common controls' messages across processes, so the control
// must write into its own process.
class RemoteMemory {
public:
    // The process that owns `window`.
    RemoteMemory(HWND window, std::size_t size);
    ~RemoteMemory();
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;

    // The block's address in the other process, to hand to a message.
    void* at(std::size_t offset = 0) const { return static_cast<char*>(address_) + offset; }
    LPARAM parameter(std::size_t offset = 0) const { return reinterpret_cast<LPARAM>(at(offset)); }

    void write(std::size_t offset, const void* data, std::size_t size) const;
    void read(std::size_t offset, void* data, std::size_t size) const;
    template <typename T>
    T read(std::size_t offset = 0) const {
        T value{};
        read(offset, &value, sizeof(value));
        return value;
    }

private:
    HANDLE process_ = nullptr;
    void* address_ = nullptr;
};
