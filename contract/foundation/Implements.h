#pragma once

#include "IGeneric.h"

// Slot 1 for a concrete class: the platform compiler's deleting destructor, routed to the
// class's own (non-virtual) destructor. `Derived` must be final, so that `delete` is exact.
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

// A concrete IGeneric-derived class: release() frees the object in the module that made it.
template <class Derived, class Interface>
class ImplementsGeneric : public Implements<Derived, Interface> {
public:
    void release() override { this->deletingDestructor(1u); }
};
