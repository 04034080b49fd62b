#pragma once

#include "IBase.h"

// An object handed from one module to another: the receiver gives it back with release(),
// and the module that made it frees it.
class IGeneric : public IBase {
public:
    virtual void release() = 0;

protected:
    ~IGeneric() {}
};
