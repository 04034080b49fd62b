#pragma once

#include <cstddef>
#include <cstdint>

#include "xml/TextBuffer.h"
#include "xml/view/ViewText.h"

namespace xml::view {

class CDocumentArena;

// Room for the texts of one document in its storage, lent to the tokenizer's text buffer: each
// text is widened where its record will stand, and one the document keeps becomes that record
// in place, without a copy. Blocks of its own, apart from the nodes, so that what the builder
// makes meanwhile never lands under a text being read.
class CTextRoom final : public xml::CTextBuffer::Room {
public:
    // Lends room to `buffer` from now on.
    CTextRoom(CDocumentArena& arena, xml::CTextBuffer& buffer);
    CTextRoom(const CTextRoom&) = delete;
    CTextRoom& operator=(const CTextRoom&) = delete;

    // The buffer's text as a record of the storage (the shared empty text when it has no
    // characters); the buffer's next text starts after it. Inline, as it runs for every text and
    // attribute value a document keeps.
    CViewText keep() {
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

    wchar_t* enlarge(const wchar_t* chars, std::size_t used, std::size_t needed, wchar_t*& limit) override;

private:
    using Record = CViewText::Record;

    // Records follow one another at the alignment of their length field; the characters after
    // it are aligned with it.
    static_assert(alignof(Record) >= alignof(wchar_t) && sizeof(Record) % alignof(wchar_t) == 0,
                  "the characters must be aligned after the record");

    static char* alignedForRecord(char* p) {
        const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(p);
        return p + ((alignof(Record) - address % alignof(Record)) % alignof(Record));
    }

    static wchar_t* charsOf(char* record) { return reinterpret_cast<wchar_t*>(record + sizeof(Record)); }

    CDocumentArena& arena_;
    xml::CTextBuffer& buffer_;
    char* end_ = nullptr;  // of the block in use
};

}  // namespace xml::view
