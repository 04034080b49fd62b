#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "ViewText.h"

namespace xml::view {

// The names of one document, each distinct element or attribute name held once in the
// document's storage. Names are ASCII, so they are looked up by their bytes as the tokenizer
// sees them and widened only the first time.
class CNameTable {
public:
    explicit CNameTable(CDocumentArena& arena);

    // A name's first and last eight bytes (overlapping, or packed together when it is shorter),
    // its length and a hash of them: names of up to sixteen bytes (nearly all) compare by the
    // key alone.
    struct Key {
        std::uint64_t head;
        std::uint64_t tail;
        std::uint32_t length;
        std::uint32_t hash;
        // Equal keys are equal names up to sixteen bytes.
        bool operator==(const Key& other) const {
            return head == other.head && tail == other.tail && length == other.length;
        }
    };

    // Whole words are read from within the name only: a short one in two overlapping halves, or
    // its first, middle and last byte, which say it all for a given length.
    static Key keyOf(std::string_view name) {
        const char* p = name.data();
        const std::size_t n = name.size();
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        if (n >= 8) {
            head = load<std::uint64_t>(p);
            tail = load<std::uint64_t>(p + n - 8);
        } else if (n >= 4) {
            head = load<std::uint32_t>(p) | std::uint64_t{load<std::uint32_t>(p + n - 4)} << 32;
        } else if (n != 0) {
            head = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) << 8 |
                   static_cast<unsigned char>(p[n - 1]) << 16;
        }
        const std::uint64_t mixed = (head ^ (tail * 0x100000001B3u) ^ n) * 0x9E3779B97F4A7C15u;
        return {head, tail, static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(mixed >> 32)};
    }

    // The one record of the name spelled by the bytes `name`, made on first use. Inline, as it
    // runs for every element and attribute of a document.
    CViewText intern(std::string_view name) { return intern(name, keyOf(name)); }
    // The same, for a name whose key is known.
    CViewText intern(std::string_view name, const Key& key) {
        const std::size_t mask = size_ - 1;
        for (std::size_t i = key.hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.key.length == 0)
                return add(name, key, i);
            if (slot.key == key && (key.length <= 16 || CViewText(slot.name).spells(name)))
                return CViewText(slot.name);
        }
    }

private:
    // All zero, as made, is a free slot: no name is empty.
    struct Slot {
        Key key;
        const CViewText::Record* name;
    };

    template <class Word>
    static Word load(const char* p) {
        Word word;
        std::memcpy(&word, p, sizeof word);
        return word;
    }

    // Makes the record of a name met for the first time, in the free slot `index`.
    CViewText add(std::string_view name, const Key& key, std::size_t index);
    void grow();

    // Slots made all zero, which is free.
    static std::unique_ptr<Slot[]> freeSlots(std::size_t size) {
        return std::unique_ptr<Slot[]>(new Slot[size]());
    }

    CDocumentArena& arena_;
    std::size_t size_;  // a power of two
    std::unique_ptr<Slot[]> slots_;
    std::size_t used_ = 0;
};

}  // namespace xml::view
