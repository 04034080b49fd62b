#include "NameTable.h"

namespace detail {

// Room for the names of a usual configuration file without growing.
CNameTable::CNameTable(CDocumentArena& arena) : arena_(arena), slots_(128) {}

CNameTable::Key CNameTable::keyOf(std::string_view name) {
    const std::size_t headLength = name.size() < 8 ? name.size() : 8;
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < headLength; ++i)
        head |= static_cast<std::uint64_t>(static_cast<unsigned char>(name[i])) << (8 * i);
    // The rest, if any, as FNV-1a does; then the whole spread by a multiplication.
    std::uint64_t mixed = head ^ name.size();
    for (std::size_t i = headLength; i < name.size(); ++i)
        mixed = (mixed ^ static_cast<unsigned char>(name[i])) * 0x100000001B3u;
    const std::uint32_t hash = static_cast<std::uint32_t>((mixed * 0x9E3779B97F4A7C15u) >> 32);
    return {head, static_cast<std::uint32_t>(name.size()), hash};
}

CViewText CNameTable::intern(std::string_view name) {
    const Key key = keyOf(name);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = key.hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.name.length() == 0) {
            slot = {CViewText(arena_, name), key};
            const CViewText made = slot.name;
            if (++used_ * 2 > slots_.size())
                grow();
            return made;
        }
        // No name holds a zero byte, so up to eight bytes the head and length say it all.
        if (slot.key.head == key.head && slot.key.length == key.length &&
            (key.length <= 8 || slot.name.spells(name)))
            return slot.name;
    }
}

void CNameTable::grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.name.length() == 0)
            continue;
        std::size_t i = slot.key.hash & mask;
        while (slots_[i].name.length() != 0)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

}  // namespace detail
