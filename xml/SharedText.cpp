/*
 * Keeps wide texts in counted heap records that copies share. A non-empty string gets a new record
 * with count 1; copying raises the count, destruction lowers it, and the holder that brings it to
 * 0 frees the block. Empty and moved-from texts point at one static record that retain() and
 * releaseRecord() pass over. The counts are plain integers, so holders of one record on different
 * threads would need a lock.
 */
#include "SharedText.h"

#include <cstddef>
#include <cstring>
#include <new>
#include <utility>

namespace detail {

namespace {

struct EmptyRecord {
    CSharedText::Record record;
    wchar_t zero;
};
static_assert(offsetof(EmptyRecord, zero) == sizeof(CSharedText::Record),
              "the characters must follow the record directly");
static_assert(sizeof(CSharedText::Record) % alignof(wchar_t) == 0,
              "the characters must be aligned after the record");

// Laid out like a heap record, so that chars() finds the closing zero by the same arithmetic.
EmptyRecord emptyRecord = {{1u, 0u}, L'\0'};

wchar_t* charsOf(CSharedText::Record* record) {
    return reinterpret_cast<wchar_t*>(record + 1);
}

}  // namespace

CSharedText::CSharedText() : record_(&emptyRecord.record) {}

CSharedText::CSharedText(const std::wstring& text) : record_(&emptyRecord.record) {
    if (text.empty())
        return;
    // With a 2-byte wchar_t, "ab" takes 8 + 3 * 2 = 14 bytes.
    const std::size_t bytes = sizeof(Record) + (text.size() + 1) * sizeof(wchar_t);
    Record* record = static_cast<Record*>(::operator new(bytes));
    record->count = 1;
    record->length = static_cast<std::uint32_t>(text.size());
    wchar_t* chars = charsOf(record);
    std::memcpy(chars, text.data(), text.size() * sizeof(wchar_t));
    chars[text.size()] = L'\0';
    record_ = record;
}

CSharedText::CSharedText(const CSharedText& other) : record_(other.record_) {
    retain();
}

CSharedText::CSharedText(CSharedText&& other) noexcept : record_(other.record_) {
    // The count stays as it is: the holder changed, not the number of holders.
    other.record_ = &emptyRecord.record;
}

CSharedText& CSharedText::operator=(const CSharedText& other) {
    // Copy first, so that assigning a text to itself cannot free its record.
    CSharedText copy(other);
    // The previous record now belongs to the copy, whose destructor releases it.
    std::swap(record_, copy.record_);
    return *this;
}

CSharedText::~CSharedText() {
    releaseRecord();
}

const wchar_t* CSharedText::chars() const {
    return charsOf(record_);
}

std::size_t CSharedText::length() const {
    return record_->length;
}

std::uint32_t CSharedText::useCount() const {
    return record_->count;
}

void CSharedText::retain() {
    if (record_ != &emptyRecord.record)
        ++record_->count;
}

void CSharedText::releaseRecord() {
    if (record_ != &emptyRecord.record && --record_->count == 0)
        ::operator delete(record_);
}

}  // namespace detail
