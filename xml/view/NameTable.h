#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ViewText.h"

namespace detail {

// The names of one document, each distinct element or attribute name held once in the
// document's storage. Names are ASCII, so they are looked up by their bytes as the reader
// sees them and widened only the first time.
class CNameTable {
public:
    explicit CNameTable(CDocumentArena& arena);

    // The one record of the name spelled by the bytes `name`, made on first use.
    CViewText intern(std::string_view name);

private:
    // A name's first and last eight bytes (overlapping, or packed together when it is shorter),
    // its length and a hash of them: names of up to sixteen bytes (nearly all) compare by the
    // key alone.
    struct Key {
        std::uint64_t head;
        std::uint64_t tail;
        std::uint32_t length;
        std::uint32_t hash;
        bool operator==(const Key& other) const {
            return head == other.head && tail == other.tail && length == other.length;
        }
    };
    // All zero, as made, is a free slot: no name is empty.
    struct Slot {
        Key key;
        const CViewText::Record* name;
    };

    static Key keyOf(std::string_view name);
    void grow();

    CDocumentArena& arena_;
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

}  // namespace detail
