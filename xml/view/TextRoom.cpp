#include "TextRoom.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "xml/view/DocumentArena.h"

namespace detail {

namespace {

using Record = CViewText::Record;

// Records follow one another at the alignment of their length field; the characters after it
// are aligned with it.
static_assert(alignof(Record) >= alignof(wchar_t) && sizeof(Record) % alignof(wchar_t) == 0,
              "the characters must be aligned after the record");

char* alignedForRecord(char* p) {
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(p);
    return p + ((alignof(Record) - address % alignof(Record)) % alignof(Record));
}

wchar_t* charsOf(char* record) { return reinterpret_cast<wchar_t*>(record + sizeof(Record)); }

}  // namespace

CTextRoom::CTextRoom(CDocumentArena& arena, xml::CTextBuffer& buffer) : arena_(arena), buffer_(buffer) {
    // The first block is taken when the first character comes.
    buffer_.lend(*this, nullptr, nullptr);
}

CViewText CTextRoom::keep() {
    if (buffer_.empty())
        return CViewText();
    wchar_t* chars = const_cast<wchar_t*>(buffer_.data());
    Record* record = reinterpret_cast<Record*>(chars) - 1;
    record->length = static_cast<std::uint32_t>(buffer_.size());
    chars[buffer_.size()] = L'\0';  // the buffer's limit leaves room for it
    char* next = alignedForRecord(reinterpret_cast<char*>(chars + buffer_.size() + 1));
    // Too little left for a record: the next characters take a new block.
    if (end_ - next < static_cast<std::ptrdiff_t>(sizeof(Record) + 2 * sizeof(wchar_t)))
        buffer_.lend(*this, nullptr, nullptr);
    else
        buffer_.restart(charsOf(next));  // up to the block's limit, as before
    return CViewText(record);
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

}  // namespace detail
