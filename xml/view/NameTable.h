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
    // A name's first eight bytes in one word, its length and a hash of all its bytes: names
    // of up to eight bytes (nearly all) compare by the word and the length alone.
    struct Key {
        std::uint64_t head;
        std::uint32_t length;
        std::uint32_t hash;
    };
    struct Slot {
        CViewText name;  // the shared empty text marks a free slot (no name is empty)
        Key key;
    };

    static Key keyOf(std::string_view name);
    void grow();

    CDocumentArena& arena_;
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

}  // namespace detail
