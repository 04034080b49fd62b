/*
 * Calls methods of an object by slot number: the object's first field is read as a pointer to a
 * table of functions, and each wrapper casts the entry it fetches to the signature it expects. The
 * same number means different methods in different tables (slot 2 is a release for rawRelease but
 * an assignment for rawAssign and rawAssignW), so the caller must choose the wrapper that fits the
 * object.
 */
#include "support/RawSlots.h"

#include "foundation/SlotCall.h"

/* The object is passed explicitly as the first argument, where a C++ call would pass `this`. */
typedef void*(SLOT_CALL* CastSlot)(void* self, unsigned int typeId);
typedef void*(SLOT_CALL* DestructorSlot)(void* self, unsigned int flags);
typedef void(SLOT_CALL* AssignWSlot)(void* self, const unsigned short* chars, int count);
typedef void(SLOT_CALL* AssignTextWSlot)(void* self, const unsigned short* text);
typedef void(SLOT_CALL* AssignSlot)(void* self, const char* chars, int count);
typedef void(SLOT_CALL* AssignTextSlot)(void* self, const char* text);
typedef void(SLOT_CALL* ReleaseSlot)(void* self);

static void* slot(void* object, int index) {
    void** table = *(void***)object;
    return table[index];
}

void* rawCast(void* object, unsigned int typeId) { return ((CastSlot)slot(object, 0))(object, typeId); }

void* rawDeletingDestructor(void* object, unsigned int flags) {
    return ((DestructorSlot)slot(object, 1))(object, flags);
}

void rawRelease(void* object) { ((ReleaseSlot)slot(object, 2))(object); }

void rawAssignW(void* object, const unsigned short* chars, int count) {
    ((AssignWSlot)slot(object, 2))(object, chars, count);
}

void rawAssignTextW(void* object, const unsigned short* text) {
    ((AssignTextWSlot)slot(object, 3))(object, text);
}

void rawAssign(void* object, const char* chars, int count) {
    ((AssignSlot)slot(object, 2))(object, chars, count);
}

void rawAssignText(void* object, const char* text) { ((AssignTextSlot)slot(object, 3))(object, text); }
