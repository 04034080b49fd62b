#pragma once

// Root of every object that crosses a module boundary.
//
// The slot table follows the platform compiler's layout, which other teams' modules are built
// against: slot 0 `cast`, slot 1 the deleting destructor, which destroys the object and frees
// its memory when bit 0 of its flags is set, and returns the object's address. The platform
// compiler makes that slot itself from a virtual destructor. g++ and the mingw-w64 clang would
// give a virtual destructor two slots and shift every later one, so for them slot 1 is declared
// explicitly instead, and the destructor itself is non-virtual. Either way it is protected:
// nobody deletes through an interface.
class IBase {
public:
    // This object when typeId names its interface, else null.
    virtual void* cast(unsigned int typeId) = 0;
#if defined(_MSC_VER)

protected:
    virtual ~IBase() {}
#else
    virtual void* deletingDestructor(unsigned int flags) = 0;

protected:
    ~IBase() {}
#endif
};
