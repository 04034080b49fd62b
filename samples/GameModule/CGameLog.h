#pragma once

#include "foundation/Implements.h"
#include "launcher/IGameLog.h"

// Log lines go to the debugger output.
class CGameLog final : public Implements<CGameLog, IGameLog> {
public:
    void* cast(unsigned int) override { return nullptr; }
    void write(const char* text, int level) override;
};
