#pragma once

#include "IBase.h"

// Text out of a call: the callee hands characters to the caller's own string through these
// slots, so the caller's module does all the allocating and freeing of that string.
class ISafeStringW : public IBase {
public:
    // The caller's string becomes exactly `count` characters from `chars` (which may point
    // into that string itself).
    virtual void assign(const wchar_t* chars, int count) = 0;
    // The same with the characters before the first zero.
    virtual void assignText(const wchar_t* text) = 0;

protected:
    ~ISafeStringW() {}
};

class ISafeString : public IBase {
public:
    virtual void assign(const char* chars, int count) = 0;
    virtual void assignText(const char* text) = 0;

protected:
    ~ISafeString() {}
};
