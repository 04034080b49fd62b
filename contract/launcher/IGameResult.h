#pragma once

// How a game ended. Slot order is a binary contract: append nothing, move nothing.

#include "../foundation/IGeneric.h"

class IGameResult : public IGeneric {
public:
    // Becomes the launcher's process exit code.
    virtual int getExitCode() = 0;  // 3

protected:
    ~IGameResult() {}
};
