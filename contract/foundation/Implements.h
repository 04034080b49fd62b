#pragma once

#include "IGeneric.h"

// Slot 1 for a concrete class. The platform compiler makes it from the interfaces' virtual
// destructor; the mingw-w64 compilers get the same deleting destructor here, routed to the
// class's own (non-virtual) destructor. `Derived` must be final, so that `delete` is exact.
#if defined(_MSC_VER)
template <class Derived, class Interface>
class Implements : public Interface {};
#else
template <class Derived, class Interface>
class Implements : public Interface {
public:
    void* deletingDestructor(unsigned int flags) override {
        Derived* self = static_cast<Derived*>(this);
        if (flags & 1u)
            delete self;
        else
            self->~Derived();
        return self;
    }
};
#endif

// A concrete IGeneric-derived class: release() frees the object in the module that made it.
template <class Derived, class Interface>
class ImplementsGeneric : public Implements<Derived, Interface> {
public:
    void release() override { delete static_cast<Derived*>(this); }
};
