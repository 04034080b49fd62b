#pragma once

#include <string>

#include "Implements.h"
#include "SafeString.h"
#include "TypeIds.h"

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
