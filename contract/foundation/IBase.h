#pragma once

// Root of every object that crosses a module boundary.
//
// The slot table follows the platform compiler's layout, which other teams' modules are built
// against: slot 0 `cast`, slot 1 the deleting destructor. g++ would give a `virtual ~IBase()`
// two slots and shift every later one, so slot 1 is declared explicitly instead; the
// destructor itself is protected and non-virtual, so nobody deletes through an interface.
class IBase {
public:
    // This object when typeId names its interface, else null.
    virtual void* cast(unsigned int typeId) = 0;
    // The platform compiler's deleting destructor: destroys the object, and frees its memory
    // when bit 0 of flags is set. Returns the object's address.
    virtual void* deletingDestructor(unsigned int flags) = 0;

protected:
    ~IBase() {}
};
