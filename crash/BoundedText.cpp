#include "BoundedText.h"

#include <cstdio>
#include <cstring>

CBoundedText::CBoundedText(char* buffer, std::size_t capacity) : buffer_(buffer), capacity_(capacity) {
    if (capacity_ > 0)
        buffer_[0] = '\0';
}

bool CBoundedText::appendf(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const bool whole = vappendf(format, arguments);
    va_end(arguments);
    return whole;
}

bool CBoundedText::vappendf(const char* format, std::va_list arguments) {
    if (full())
        return false;
    const std::size_t room = capacity_ - length_ - 1;
    // The runtime's own formatter (not the C99 one), so that %I64X, %S and %hs mean what the
    // report's formats expect. It reports a cut by returning -1 and may leave no terminator.
    const int written = _vsnprintf(buffer_ + length_, room, format, arguments);
    const bool whole = written >= 0;
    length_ += whole ? static_cast<std::size_t>(written) : room;
    buffer_[length_] = '\0';
    return whole;
}

bool CBoundedText::appendWhole(const char* text) {
    const std::size_t size = std::strlen(text);
    if (length_ + size + 1 > capacity_)
        return false;
    std::memcpy(buffer_ + length_, text, size + 1);
    length_ += size;
    return true;
}
