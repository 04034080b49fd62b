/*
 * Trims and enlarges the text between begin_ and end_, where limit_ ends the room. Trimming the
 * start moves the characters down, so the text still begins at begin_. Growing may move the text,
 * so pointers taken from data() or reserve() must not be used after it.
 */
#include "TextBuffer.h"

#include <algorithm>
#include <cstring>

#include "ClassicChars.h"

namespace xml {

void CTextBuffer::trimEnd() {
    while (end_ != begin_ && isClassicSpace(end_[-1]))
        --end_;
}

void CTextBuffer::trimStart() {
    const wchar_t* first = begin_;
    while (first != end_ && isClassicSpace(*first))
        ++first;
    if (first == begin_)
        return;
    const std::size_t kept = static_cast<std::size_t>(end_ - first);
    // The two ranges can overlap, which memcpy does not allow.
    std::memmove(begin_, first, kept * sizeof(wchar_t));
    end_ = begin_ + kept;
}

void CTextBuffer::grow(std::size_t needed) {
    const std::size_t used = size();
    if (room_ != nullptr) {
        begin_ = room_->enlarge(begin_, used, needed, limit_);
    } else {
        // Texts are mostly short: a small first block, then doubling.
        const std::size_t capacity =
            std::max<std::size_t>({used + needed, 2 * static_cast<std::size_t>(limit_ - begin_), 128});
        // One character more than a full block of 128 gives max(129, 256, 128) = 256.
        std::unique_ptr<wchar_t[]> larger(new wchar_t[capacity]);
        if (used != 0)
            std::memcpy(larger.get(), begin_, used * sizeof(wchar_t));
        // This frees the previous block, so the characters have to be copied before it.
        own_ = std::move(larger);
        begin_ = own_.get();
        limit_ = begin_ + capacity;
    }
    end_ = begin_ + used;
}

}  // namespace xml
