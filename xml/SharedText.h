#pragma once

#include <cstdint>
#include <string>

namespace detail {

// Name or text of a view node, shared by the node and every copy of it that references make.
// The record is one heap block: a use count, the length, the characters and a closing zero.
// All texts without characters use one static record that is never counted, so documents on
// different threads never write to it.
class CSharedText {
public:
    // The shared empty text.
    CSharedText();
    // A new record holding `text`.
    explicit CSharedText(const std::wstring& text);
    CSharedText(const CSharedText& other);
    // Hands the record over without counting; `other` is left holding the empty text.
    CSharedText(CSharedText&& other) noexcept;
    CSharedText& operator=(const CSharedText& other);
    ~CSharedText();

    // Zero-terminated; valid while any holder of this record lives.
    const wchar_t* chars() const;
    std::size_t length() const;
    // The number of holders of this record (for the static empty record, its fixed count 1).
    std::uint32_t useCount() const;

    struct Record {
        std::uint32_t count;
        std::uint32_t length;
        // The characters and their closing zero follow the record directly.
    };

private:
    void retain();
    void releaseRecord();

    Record* record_;
};

}  // namespace detail
