#pragma once

// The game module's logger. Slot order is a binary contract: append nothing, move nothing.

#include "../foundation/IBase.h"

class IGameLog : public IBase {
public:
    // Never called by the launcher; keeps write() in its place.
    virtual void reserved2() {}                           // 2
    virtual void write(const char* text, int level) = 0;  // 3

protected:
    ~IGameLog() {}
};
