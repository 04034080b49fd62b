#pragma once

#include <cstdarg>
#include <cstddef>

// Text built in a fixed buffer that belongs to the caller. What does not fit is cut, the text
// always stays terminated, and appending to a full buffer does nothing: a crash report must
// never write past a buffer, however long a name or a value turns out to be.
class CBoundedText final {
public:
    CBoundedText(char* buffer, std::size_t capacity);
    template <std::size_t N>
    explicit CBoundedText(char (&buffer)[N]) : CBoundedText(buffer, N) {}

    // Formats with the C runtime's printf rules; returns false when the text was cut.
    bool appendf(const char* format, ...) __attribute__((format(ms_printf, 2, 3)));
    bool vappendf(const char* format, std::va_list arguments);
    // Appends all of `text` or, when it does not fit whole, nothing.
    bool appendWhole(const char* text);

    const char* text() const { return buffer_; }
    std::size_t length() const { return length_; }
    bool full() const { return length_ + 1 >= capacity_; }

private:
    char* buffer_;
    std::size_t capacity_;
    std::size_t length_ = 0;
};
