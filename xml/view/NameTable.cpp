#include "NameTable.h"

namespace detail {

// Room for the names of a usual configuration file without growing.
CNameTable::CNameTable(CDocumentArena& arena) : arena_(arena), slots_(128) {}

CViewText CNameTable::add(std::string_view name, const Key& key, std::size_t index) {
    const CViewText made(arena_, name);
    slots_[index] = {key, made.record()};
    if (++used_ * 2 > slots_.size())
        grow();
    return made;
}

void CNameTable::grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.key.length == 0)
            continue;
        std::size_t i = slot.key.hash & mask;
        while (slots_[i].key.length != 0)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

}  // namespace detail
