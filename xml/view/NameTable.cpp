/*
 * Fills and enlarges an open-addressed hash table with linear probing. Lookups end at a free slot,
 * so the table is kept at most half full.
 */
#include "NameTable.h"

namespace xml::view {

// Room for the names of a usual configuration file without growing.
CNameTable::CNameTable(CDocumentArena& arena) : arena_(arena), size_(128), slots_(freeSlots(size_)) {}

CViewText CNameTable::add(std::string_view name, const Key& key, std::size_t index) {
    const CViewText made(arena_, name);
    slots_[index] = {key, made.record()};
    // With 128 slots, the 65th name makes it grow, as 130 > 128.
    if (++used_ * 2 > size_)
        grow();
    return made;
}

void CNameTable::grow() {
    std::unique_ptr<Slot[]> old = freeSlots(size_ * 2);
    old.swap(slots_);
    const std::size_t oldSize = size_;
    size_ *= 2;
    const std::size_t mask = size_ - 1;
    for (std::size_t j = 0; j < oldSize; ++j) {
        const Slot& slot = old[j];
        if (slot.key.length == 0)
            continue;
        std::size_t i = slot.key.hash & mask;
        // The old names are all distinct, so finding a free slot needs no comparison.
        while (slots_[i].key.length != 0)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

}  // namespace xml::view
