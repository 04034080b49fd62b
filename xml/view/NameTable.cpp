#include "NameTable.h"

namespace detail {

namespace {

std::size_t hashOf(std::wstring_view name) {
    // FNV-1a over the characters: names are short, and few collide.
    std::size_t hash = 2166136261u;
    for (const wchar_t c : name)
        hash = (hash ^ static_cast<std::size_t>(c)) * 16777619u;
    return hash;
}

}  // namespace

// Room for the names of a usual configuration file without growing.
CNameTable::CNameTable(CDocumentArena& arena) : arena_(arena), slots_(256) {}

CViewText CNameTable::intern(std::wstring_view name) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hashOf(name) & mask;; i = (i + 1) & mask) {
        CViewText& slot = slots_[i];
        if (slot.length() == 0) {
            slot = CViewText(arena_, name);
            const CViewText made = slot;
            if (++used_ * 2 > slots_.size())
                grow();
            return made;
        }
        if (slot.view() == name)
            return slot;
    }
}

void CNameTable::grow() {
    std::vector<CViewText> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const CViewText& name : old) {
        if (name.length() == 0)
            continue;
        std::size_t i = hashOf(name.view()) & mask;
        while (slots_[i].length() != 0)
            i = (i + 1) & mask;
        slots_[i] = name;
    }
}

}  // namespace detail
