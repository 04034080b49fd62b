#pragma once

#include "foundation/SafeString.h"
#include "foundation/TypeIds.h"

// A text of bounded length without the standard library: it receives texts from the programs'
// objects through their safe-string slots, and builds the lines these libraries record. What
// does not fit is cut off.
template <class Char, class Interface, unsigned int TypeId>
class BoundedText final : public Interface {
public:
    BoundedText() { clear(); }
    explicit BoundedText(const Char* text) {
        clear();
        *this << text;
    }

    void* cast(unsigned int typeId) override {
        return typeId == TypeId ? static_cast<Interface*>(this) : nullptr;
    }
    void assign(const Char* chars, int count) override {
        clear();
        for (int index = 0; index < count; ++index)
            put(chars[index]);
    }
    void assignText(const Char* text) override {
        clear();
        *this << text;
    }

    // ASCII texts of the other width too; null, which a query answers for a missing value,
    // shows as "(null)" in the record instead of ending the process.
    template <class Other>
    BoundedText& operator<<(const Other* text) {
        if (text == nullptr)
            return *this << "(null)";
        for (; *text != 0; ++text)
            put(static_cast<Char>(*text));
        return *this;
    }
    template <class OtherChar, class OtherInterface, unsigned int OtherTypeId>
    BoundedText& operator<<(const BoundedText<OtherChar, OtherInterface, OtherTypeId>& text) {
        return *this << text.c_str();
    }
    BoundedText& operator<<(int number) {
        unsigned int magnitude =
            number < 0 ? 0u - static_cast<unsigned int>(number) : static_cast<unsigned int>(number);
        Char digits[10];
        int count = 0;
        do {
            digits[count++] = static_cast<Char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (number < 0)
            put('-');
        while (count > 0)
            put(digits[--count]);
        return *this;
    }

    const Char* c_str() const { return chars_; }
    int length() const { return length_; }

private:
    static const int kCapacity = 255;

    void clear() {
        length_ = 0;
        chars_[0] = 0;
    }
    void put(Char c) {
        if (length_ == kCapacity)
            return;
        chars_[length_++] = c;
        chars_[length_] = 0;
    }

    Char chars_[kCapacity + 1];
    int length_;
};

using WideText = BoundedText<wchar_t, ISafeStringW, TYPEID_ISafeStringW>;
using NarrowText = BoundedText<char, ISafeString, TYPEID_ISafeString>;
