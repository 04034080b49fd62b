#include "TextRoom.h"

#include <algorithm>
#include <cstring>

#include "xml/view/DocumentArena.h"

namespace xml::view {

CTextRoom::CTextRoom(CDocumentArena& arena, xml::CTextBuffer& buffer) : arena_(arena), buffer_(buffer) {
    // The first block is taken when the first character comes.
    buffer_.lend(*this, nullptr, nullptr);
}

wchar_t* CTextRoom::enlarge(const wchar_t* chars, std::size_t used, std::size_t needed, wchar_t*& limit) {
    // Long texts at least double, so that they move a bounded number of times.
    const std::size_t room = std::max(used + needed, 2 * used) + 1;
    std::size_t size;
    char* block = static_cast<char*>(arena_.allocateBlock(sizeof(Record) + room * sizeof(wchar_t), size));
    end_ = block + size;
    wchar_t* begin = charsOf(block);
    if (used != 0)
        std::memcpy(begin, chars, used * sizeof(wchar_t));
    // The block's last character stays free for the closing zero. Every record after the first
    // starts at the alignment of the block, so the limit holds for them all.
    limit = begin + (size - sizeof(Record)) / sizeof(wchar_t) - 1;
    return begin;
}

}  // namespace xml::view
