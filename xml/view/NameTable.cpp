#include "NameTable.h"

#include <cstring>

namespace detail {

// Room for the names of a usual configuration file without growing.
CNameTable::CNameTable(CDocumentArena& arena) : arena_(arena), slots_(128) {}

namespace {

std::uint64_t load64(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

std::uint64_t load32(const char* p) {
    std::uint32_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

}  // namespace

// Whole words are read from within the name only: a short one in two overlapping halves, or its
// first, middle and last byte, which say it all for a given length.
[[gnu::always_inline]] inline CNameTable::Key CNameTable::keyOf(std::string_view name) {
    const char* p = name.data();
    const std::size_t n = name.size();
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    if (n >= 8) {
        head = load64(p);
        tail = load64(p + n - 8);
    } else if (n >= 4) {
        head = load32(p) | load32(p + n - 4) << 32;
    } else if (n != 0) {
        head = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) << 8 |
               static_cast<unsigned char>(p[n - 1]) << 16;
    }
    const std::uint64_t mixed = (head ^ (tail * 0x100000001B3u) ^ n) * 0x9E3779B97F4A7C15u;
    return {head, tail, static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(mixed >> 32)};
}

CViewText CNameTable::intern(std::string_view name) {
    const Key key = keyOf(name);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = key.hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.key.length == 0) {
            const CViewText made(arena_, name);
            slot = {key, made.record()};
            if (++used_ * 2 > slots_.size())
                grow();
            return made;
        }
        if (slot.key == key && (key.length <= 16 || CViewText(slot.name).spells(name)))
            return CViewText(slot.name);
    }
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
