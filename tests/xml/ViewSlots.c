/*
 * Calls methods of a C++ object from C, given only the object's address and a slot number. Each
 * wrapper fetches the function pointer with entry, casts it to the typedef for its shape of
 * parameters and result, and passes the object again as the first argument. The caller must pair
 * the slot number with the wrapper of the right shape, because nothing here checks it.
 */
#include "ViewSlots.h"

#include "foundation/SlotCall.h"

/* Wide text as bare 16-bit units, so this code does not depend on wchar_t. */
typedef const unsigned short* Text;

/* One typedef for each call shape, named by use and not by slot. SLOT_CALL has to match the
   calling convention of the methods behind the table, or the arguments would not arrive where they
   are expected. */
typedef void*(SLOT_CALL* ObjectSlot)(void* self);
typedef void(SLOT_CALL* OutSlot)(void* self, void* out);
typedef unsigned char(SLOT_CALL* NameSlot)(void* self, Text name);
typedef int(SLOT_CALL* CountByNameSlot)(void* self, Text name);
typedef int(SLOT_CALL* CountSlot)(void* self);
typedef void*(SLOT_CALL* AtSlot)(void* self, int index);
typedef int(SLOT_CALL* FindIndexSlot)(void* self, Text name, int after, unsigned char caseSensitive);
typedef void*(SLOT_CALL* FindSlot)(void* self, Text name, unsigned char caseSensitive);
/* Takes the same arguments as FindSlot but returns an index instead of a pointer, so it needs a
   type of its own. */
typedef int(SLOT_CALL* FindByNameSlot)(void* self, Text name, unsigned char caseSensitive);
typedef unsigned char(SLOT_CALL* ChildValueSlot)(void* self, Text name, void* out);
typedef unsigned char(SLOT_CALL* ValueSlot)(void* self, void* out);
typedef Text(SLOT_CALL* ChildTextSlot)(void* self, Text name);
typedef Text(SLOT_CALL* TextSlot)(void* self);
typedef void(SLOT_CALL* IndexOutSlot)(void* self, int index, void* out);
typedef unsigned char(SLOT_CALL* IndexedValueSlot)(void* self, int index, void* out);

/* The first pointer-sized word of the object is the address of its slot table, and slots count
   from 0. The object must not be null and the slot must lie inside the table. */
static void* entry(void* object, int slot) {
    void** table = *(void***)object;
    return table[slot];
}

void* rawNodeObject(void* object, int slot) { return ((ObjectSlot)entry(object, slot))(object); }

void rawNodeOut(void* node, int slot, void* out) { ((OutSlot)entry(node, slot))(node, out); }

unsigned char rawNodeName(void* node, int slot, Text name) {
    return ((NameSlot)entry(node, slot))(node, name);
}

int rawNodeCountByName(void* node, int slot, Text name) {
    return ((CountByNameSlot)entry(node, slot))(node, name);
}

int rawNodeCount(void* node, int slot) { return ((CountSlot)entry(node, slot))(node); }

void* rawNodeAt(void* node, int slot, int at) { return ((AtSlot)entry(node, slot))(node, at); }

int rawNodeFindIndex(void* node, int slot, Text name, int after, unsigned char caseSensitive) {
    return ((FindIndexSlot)entry(node, slot))(node, name, after, caseSensitive);
}

void* rawNodeFind(void* node, int slot, Text name, unsigned char caseSensitive) {
    return ((FindSlot)entry(node, slot))(node, name, caseSensitive);
}

int rawNodeFindByName(void* node, int slot, Text name, unsigned char caseSensitive) {
    return ((FindByNameSlot)entry(node, slot))(node, name, caseSensitive);
}

unsigned char rawNodeGetChildValue(void* node, int slot, Text name, void* out) {
    return ((ChildValueSlot)entry(node, slot))(node, name, out);
}

unsigned char rawNodeGetValue(void* node, int slot, void* out) {
    return ((ValueSlot)entry(node, slot))(node, out);
}

Text rawNodeChildText(void* node, int slot, Text name) {
    return ((ChildTextSlot)entry(node, slot))(node, name);
}

Text rawNodeText(void* node, int slot) { return ((TextSlot)entry(node, slot))(node); }

void rawNodeIndexOut(void* node, int slot, int at, void* out) {
    ((IndexOutSlot)entry(node, slot))(node, at, out);
}

unsigned char rawNodeGetIndexedValue(void* node, int slot, int at, void* out) {
    return ((IndexedValueSlot)entry(node, slot))(node, at, out);
}
