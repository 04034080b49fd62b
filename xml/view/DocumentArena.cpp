#include "DocumentArena.h"

#include <algorithm>

namespace xml::view {

CDocumentArena::~CDocumentArena() {
    for (void* block : blocks_)
        ::operator delete(block);
}

void* CDocumentArena::allocateInNewBlock(std::size_t bytes) {
    // A block larger than the usual ones serves this request alone; the current one goes on.
    if (bytes > nextBlockSize_ && next_ != nullptr) {
        std::size_t size;
        return allocateBlock(bytes, size);
    }
    std::size_t size;
    char* block = static_cast<char*>(allocateBlock(bytes, size));
    next_ = block + bytes;
    end_ = block + size;
    return block;
}

void* CDocumentArena::allocateBlock(std::size_t bytes, std::size_t& size) {
    size = std::max(bytes, nextBlockSize_);
    // Room first, so that the new block cannot be lost on the way in.
    if (blocks_.size() == blocks_.capacity())
        blocks_.reserve(blocks_.size() * 2 + 8);
    void* block = ::operator new(size);
    blocks_.push_back(block);
    if (size == nextBlockSize_)
        nextBlockSize_ = std::min(nextBlockSize_ * 2, kLargestBlock);
    return block;
}

void CDocumentArena::keepAlive(std::shared_ptr<const CDocumentArena> other) {
    if (std::find(kept_.begin(), kept_.end(), other) == kept_.end())
        kept_.push_back(std::move(other));
}

}  // namespace xml::view
