/*
 * Calls string wrappers and a small counting object through raw helpers for single slots: cast,
 * release, the deleting destructor and the assign forms. A wrapper works on a string that the test
 * owns, so the assign checks look at that string and not at the wrapper.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "foundation/CSafeString.h"
#include "foundation/Implements.h"
#include "support/RawSlots.h"

namespace {

// The raw helpers take 16-bit units; wchar_t has that size on Windows, so only the pointer's type
// changes.
const unsigned short* units(const wchar_t* text) { return reinterpret_cast<const unsigned short*>(text); }

TEST(SafeStringSlots, CastAnswersOnlyItsOwnIdentifier) {
    std::wstring wide;
    CSafeStringW wideWrapper(wide);
    std::string narrow;
    CSafeString narrowWrapper(narrow);

    EXPECT_EQ(rawCast(&wideWrapper, TYPEID_ISafeStringW), static_cast<ISafeStringW*>(&wideWrapper));
    EXPECT_EQ(rawCast(&narrowWrapper, TYPEID_ISafeString), static_cast<ISafeString*>(&narrowWrapper));
    for (unsigned int other : {0u, TYPEID_ISafeString, TYPEID_IXmlReader, TYPEID_IXmlReaderNode})
        EXPECT_EQ(rawCast(&wideWrapper, other), nullptr) << std::hex << other;
    EXPECT_EQ(rawCast(&narrowWrapper, TYPEID_ISafeStringW), nullptr);
}

TEST(SafeStringSlots, AssignCopiesExactlyCountCharactersIncludingZeros) {
    std::wstring target = L"old";
    CSafeStringW wrapper(target);
    // The zero in the middle shows that the count alone sets the length: 3 gives a, zero and b.
    const wchar_t chars[] = {L'a', L'\0', L'b', L'c'};
    rawAssignW(&wrapper, units(chars), 3);
    EXPECT_EQ(target, std::wstring(chars, 3));

    rawAssignW(&wrapper, units(chars), 0);
    EXPECT_TRUE(target.empty());
}

TEST(SafeStringSlots, AssignFromInsideTheTargetItself) {
    std::wstring target = L"0123456789";
    CSafeStringW wrapper(target);
    // The source lies inside the string being replaced, so units 3 to 6 must be copied before they
    // are overwritten or freed.
    rawAssignW(&wrapper, units(target.data() + 3), 4);
    EXPECT_EQ(target, L"3456");
}

TEST(SafeStringSlots, LastAssignTextWins) {
    std::wstring target;
    CSafeStringW wrapper(target);
    rawAssignTextW(&wrapper, units(L"first text"));
    rawAssignTextW(&wrapper, units(L"second"));
    EXPECT_EQ(target, L"second");
    rawAssignTextW(&wrapper, units(L""));
    EXPECT_TRUE(target.empty());

    std::string narrow;
    CSafeString narrowWrapper(narrow);
    rawAssign(&narrowWrapper, "abc", 2);
    EXPECT_EQ(narrow, "ab");
    // This form has no count and stops at the first zero, so y is left out.
    rawAssignText(&narrowWrapper, "x\0y");
    EXPECT_EQ(narrow, "x");
}

TEST(SafeStringSlots, OversizeAssignFailsWithLengthError) {
    std::wstring target = L"kept";
    CSafeStringW wrapper(target);
    // As an unsigned count, -1 is larger than a string can be; the exception must come before the
    // target is touched.
    EXPECT_THROW(wrapper.assign(L"x", -1), std::length_error);
    EXPECT_EQ(target, L"kept");
}

TEST(SafeStringSlots, DestructorSlotLeavesTheTargetAndFreesOnlyWithBitZero) {
    std::wstring target = L"text";
    // Separate storage keeps destroying and freeing apart: with flag 0 the slot only destroys, and
    // the memory remains the test's to free.
    void* storage = ::operator new(sizeof(CSafeStringW));
    CSafeStringW* inPlace = new (storage) CSafeStringW(target);
    EXPECT_EQ(rawDeletingDestructor(inPlace, 0), storage);
    ::operator delete(storage);
    EXPECT_EQ(target, L"text");

    CSafeStringW* onHeap = new CSafeStringW(target);
    // With bit zero set the slot frees the memory too, so onHeap is dangling from here on.
    rawDeletingDestructor(onHeap, 1);
    EXPECT_EQ(target, L"text");
}

// Counts constructions and destructions, to see what slot 1 and release() really do.
class Counted final : public ImplementsGeneric<Counted, IGeneric> {
public:
    static int alive;
    Counted() { ++alive; }
    ~Counted() { --alive; }
    void* cast(unsigned int) override { return nullptr; }
};
int Counted::alive = 0;

TEST(GenericSlots, ReleaseInSlotTwoAndDestructorInSlotOneDestroyTheObject) {
    // One release is enough to destroy a newly made object.
    rawRelease(new Counted);
    EXPECT_EQ(Counted::alive, 0);

    rawDeletingDestructor(new Counted, 1);
    EXPECT_EQ(Counted::alive, 0);

    void* storage = ::operator new(sizeof(Counted));
    rawDeletingDestructor(new (storage) Counted, 0);
    EXPECT_EQ(Counted::alive, 0);
    ::operator delete(storage);
}

}  // namespace
