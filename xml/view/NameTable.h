#pragma once

#include <string_view>
#include <vector>

#include "ViewText.h"

namespace detail {

// The names of one document, each distinct element or attribute name held once in the
// document's storage, looked up as the names are read.
class CNameTable {
public:
    explicit CNameTable(CDocumentArena& arena);

    // The one record of `name`, made on first use.
    CViewText intern(std::wstring_view name);

private:
    void grow();

    CDocumentArena& arena_;
    // Open addressing; an empty text marks a free slot (no name is empty).
    std::vector<CViewText> slots_;
    std::size_t used_ = 0;
};

}  // namespace detail
