#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace xml::view {

class CDocumentArena;

// Name or text of a view node: a record in its document's storage, shared by the node and
// every copy of it that references make. Texts without characters all use one static record.
class CViewText {
public:
    struct Record {
        std::uint32_t length;
        // The characters and their closing zero follow the record directly.
    };

    // The shared empty text.
    CViewText() : record_(&kEmpty.record) {}
    // A new record in `arena` holding `text`.
    CViewText(CDocumentArena& arena, std::wstring_view text);
    // A new record in `arena` holding the ASCII bytes `ascii`, widened.
    CViewText(CDocumentArena& arena, std::string_view ascii);
    // The text of a record made in place, its characters and closing zero already after it.
    explicit CViewText(const Record* record) : record_(record) {}

    // Zero-terminated; valid while the arena that holds the record lives.
    const wchar_t* chars() const { return reinterpret_cast<const wchar_t*>(record_ + 1); }
    std::size_t length() const { return record_->length; }
    std::wstring_view view() const { return {chars(), length()}; }
    bool sameRecord(const CViewText& other) const { return record_ == other.record_; }
    const Record* record() const { return record_; }
    // Whether the text is the ASCII bytes `ascii`, widened.
    bool spells(std::string_view ascii) const;

private:
    struct EmptyRecord {
        Record record;
        wchar_t zero;
    };
    static_assert(offsetof(EmptyRecord, zero) == sizeof(Record),
                  "the characters must follow the record directly");
    static const EmptyRecord kEmpty;

    const Record* record_;
};

}  // namespace xml::view
