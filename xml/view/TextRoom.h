#pragma once

#include <cstddef>

#include "xml/TextBuffer.h"
#include "xml/view/ViewText.h"

namespace detail {

class CDocumentArena;

// Room for the texts of one document in its storage, lent to the reader's text buffer: each
// text is widened where its record will stand, and one the document keeps becomes that record
// in place, without a copy. Blocks of its own, apart from the nodes, so that what the builder
// makes meanwhile never lands under a text being read.
class CTextRoom final : public xml::CTextBuffer::Room {
public:
    // Lends room to `buffer` from now on.
    CTextRoom(CDocumentArena& arena, xml::CTextBuffer& buffer);
    CTextRoom(const CTextRoom&) = delete;
    CTextRoom& operator=(const CTextRoom&) = delete;

    // The buffer's text as a record of the storage (the shared empty text when it has no
    // characters); the buffer's next text starts after it.
    CViewText keep();

    wchar_t* enlarge(const wchar_t* chars, std::size_t used, std::size_t needed, wchar_t*& limit) override;

private:
    CDocumentArena& arena_;
    xml::CTextBuffer& buffer_;
    char* end_ = nullptr;  // of the block in use
};

}  // namespace detail
