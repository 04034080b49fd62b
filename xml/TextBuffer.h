#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace xml {

// The characters the tokenizer widens one text, comment or attribute value into, front to back.
// Its room is a heap block of its own unless a document lends it room in its own storage, where
// a text the document keeps can stay as it is, without a copy.
class CTextBuffer {
public:
    // Room lent by a document.
    class Room {
    public:
        // Room for at least `used` + `needed` characters that starts with the `used` characters
        // at `chars`; returns its start and sets `limit` to its end.
        virtual wchar_t* enlarge(const wchar_t* chars, std::size_t used, std::size_t needed,
                                 wchar_t*& limit) = 0;

    protected:
        ~Room() = default;
    };

    CTextBuffer() = default;
    CTextBuffer(const CTextBuffer&) = delete;
    CTextBuffer& operator=(const CTextBuffer&) = delete;

    // From now on the text starts afresh at `begin`, with room up to `limit`, and grows through
    // `room`.
    void lend(Room& room, wchar_t* begin, wchar_t* limit) {
        if (own_)
            own_.reset();
        room_ = &room;
        begin_ = end_ = begin;
        limit_ = limit;
    }

    // From now on the text starts afresh at `begin`, in the same room, up to the same limit.
    void restart(wchar_t* begin) { begin_ = end_ = begin; }

    void clear() { end_ = begin_; }
    bool empty() const { return end_ == begin_; }
    std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }
    const wchar_t* data() const { return begin_; }
    std::wstring_view view() const { return {begin_, size()}; }

    void push_back(wchar_t c) {
        if (end_ == limit_)
            grow(1);
        *end_++ = c;
    }
    // Room for `count` more characters at the end, to be written and then taken with advance().
    wchar_t* reserve(std::size_t count) {
        if (static_cast<std::size_t>(limit_ - end_) < count)
            grow(count);
        return end_;
    }
    void advance(std::size_t count) { end_ += count; }

    // Drops white space of the classic locale at the end, or at the start.
    void trimEnd();
    void trimStart();

private:
    void grow(std::size_t needed);

    wchar_t* begin_ = nullptr;
    wchar_t* end_ = nullptr;
    wchar_t* limit_ = nullptr;
    Room* room_ = nullptr;
    std::unique_ptr<wchar_t[]> own_;
};

}  // namespace xml
