#include "ViewText.h"

#include <cstring>

#include "DocumentArena.h"

namespace detail {

namespace {

struct EmptyRecord {
    CViewText::Record record;
    wchar_t zero;
};
static_assert(offsetof(EmptyRecord, zero) == sizeof(CViewText::Record),
              "the characters must follow the record directly");
static_assert(sizeof(CViewText::Record) % alignof(wchar_t) == 0,
              "the characters must be aligned after the record");

const EmptyRecord emptyRecord = {{0u}, L'\0'};

}  // namespace

CViewText::CViewText() : record_(&emptyRecord.record) {}

CViewText::CViewText(CDocumentArena& arena, std::wstring_view text) : record_(&emptyRecord.record) {
    if (text.empty())
        return;
    Record* record = static_cast<Record*>(
        arena.allocate(sizeof(Record) + (text.size() + 1) * sizeof(wchar_t)));
    record->length = static_cast<std::uint32_t>(text.size());
    wchar_t* chars = reinterpret_cast<wchar_t*>(record + 1);
    std::memcpy(chars, text.data(), text.size() * sizeof(wchar_t));
    chars[text.size()] = L'\0';
    record_ = record;
}

}  // namespace detail
