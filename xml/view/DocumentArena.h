#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace xml::view {

// Storage of one parsed document: large blocks handed out front to back, freed together when
// the last holder lets go. Nothing placed here is destroyed one by one, so only objects whose
// destruction does nothing belong here. A document that shares records of another keeps that
// one's storage alive with its own: a parsed document's arena is held by a shared_ptr.
class CDocumentArena : public std::enable_shared_from_this<CDocumentArena> {
public:
    CDocumentArena() = default;
    CDocumentArena(const CDocumentArena&) = delete;
    CDocumentArena& operator=(const CDocumentArena&) = delete;
    ~CDocumentArena();

    // `bytes` of storage aligned for pointers and everything smaller, valid while the arena lives.
    void* allocate(std::size_t bytes) {
        bytes = (bytes + kAlignment - 1) & ~(kAlignment - 1);
        if (bytes > static_cast<std::size_t>(end_ - next_))
            return allocateInNewBlock(bytes);
        void* block = next_;
        next_ += bytes;
        return block;
    }

    template <class T, class... Arguments>
    T* make(Arguments&&... arguments) {
        return new (allocate(sizeof(T))) T(std::forward<Arguments>(arguments)...);
    }

    template <class T>
    T* makeArray(std::size_t count) {
        return static_cast<T*>(allocate(sizeof(T) * count));
    }

    // A block of its own of at least `bytes`, for a caller that fills it itself; `size` is what
    // it holds. Valid while the arena lives.
    void* allocateBlock(std::size_t bytes, std::size_t& size);

    // Keeps `other` alive as long as this arena, for records shared from it.
    void keepAlive(std::shared_ptr<const CDocumentArena> other);

private:
    // The view keeps pointers, counts and characters here, nothing wider.
    static constexpr std::size_t kAlignment = alignof(void*);
    // Blocks grow from small, so that small documents stay small, to a size at which the
    // allocator's own cost no longer shows.
    static constexpr std::size_t kFirstBlock = 2048;
    static constexpr std::size_t kLargestBlock = 1u << 20;

    void* allocateInNewBlock(std::size_t bytes);

    std::vector<void*> blocks_;
    std::size_t nextBlockSize_ = kFirstBlock;
    char* next_ = nullptr;
    char* end_ = nullptr;
    std::vector<std::shared_ptr<const CDocumentArena>> kept_;
};

}  // namespace xml::view
