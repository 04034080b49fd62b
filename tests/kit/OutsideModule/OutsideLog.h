#pragma once

#include "foundation/Implements.h"
#include "launcher/IGameLog.h"

// The module's log: it stays the module's and keeps nothing.
class OutsideLog final : public Implements<OutsideLog, IGameLog> {
public:
    void* cast(unsigned int) override { return nullptr; }
    void write(const char*, int) override {}
};
