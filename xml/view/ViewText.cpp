/*
 * Makes the text records of the document view: a length, the characters and a closing zero in one
 * piece of arena storage. Empty input allocates nothing and keeps pointing at the one static
 * record.
 */
#include "ViewText.h"

#include <cstring>

#include "DocumentArena.h"

namespace xml::view {

static_assert(sizeof(CViewText::Record) % alignof(wchar_t) == 0,
              "the characters must be aligned after the record");

const CViewText::EmptyRecord CViewText::kEmpty = {{0u}, L'\0'};

namespace {

// A record for `length` characters, to be filled by the caller.
wchar_t* makeRecord(CDocumentArena& arena, std::size_t length, const CViewText::Record*& made) {
    auto* record = static_cast<CViewText::Record*>(
        arena.allocate(sizeof(CViewText::Record) + (length + 1) * sizeof(wchar_t)));
    record->length = static_cast<std::uint32_t>(length);
    wchar_t* chars = reinterpret_cast<wchar_t*>(record + 1);
    // The closing zero is not counted in `length`, hence the extra character in the allocation.
    chars[length] = L'\0';
    made = record;
    return chars;
}

}  // namespace

CViewText::CViewText(CDocumentArena& arena, std::wstring_view text) : record_(&kEmpty.record) {
    // `makeRecord` points `record_` at the new record through its reference parameter, while its
    // return value is where the characters go.
    if (!text.empty())
        std::memcpy(makeRecord(arena, text.size(), record_), text.data(), text.size() * sizeof(wchar_t));
}

CViewText::CViewText(CDocumentArena& arena, std::string_view ascii) : record_(&kEmpty.record) {
    if (ascii.empty())
        return;
    wchar_t* chars = makeRecord(arena, ascii.size(), record_);
    // The cast to unsigned char keeps a byte above 127 from being widened as a negative value.
    for (std::size_t i = 0; i < ascii.size(); ++i)
        chars[i] = static_cast<unsigned char>(ascii[i]);
}

bool CViewText::spells(std::string_view ascii) const {
    // Equal lengths also bound the loop below for both texts.
    if (ascii.size() != length())
        return false;
    const wchar_t* own = chars();
    for (std::size_t i = 0; i < ascii.size(); ++i) {
        if (own[i] != static_cast<unsigned char>(ascii[i]))
            return false;
    }
    return true;
}

}  // namespace xml::view
