#pragma once

#include <string>

#include "IBase.h"
#include "Implements.h"
#include "TypeIds.h"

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

// The caller's local wrapper around its own string; it never owns the string.
template <class Char, class Interface, unsigned int TypeId>
class CSafeStringOf final : public Implements<CSafeStringOf<Char, Interface, TypeId>, Interface> {
public:
    explicit CSafeStringOf(std::basic_string<Char>& target) : target_(&target) {}

    void* cast(unsigned int typeId) override {
        return typeId == TypeId ? static_cast<Interface*>(this) : nullptr;
    }
    void assign(const Char* chars, int count) override {
        // A negative count reads as a huge length: std::length_error, like any oversize request.
        target_->assign(chars, static_cast<typename std::basic_string<Char>::size_type>(count));
    }
    void assignText(const Char* text) override { target_->assign(text); }

private:
    std::basic_string<Char>* target_;
};

using CSafeStringW = CSafeStringOf<wchar_t, ISafeStringW, TYPEID_ISafeStringW>;
using CSafeString = CSafeStringOf<char, ISafeString, TYPEID_ISafeString>;
