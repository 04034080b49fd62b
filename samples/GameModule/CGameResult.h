/*
 * Holds the exit code given at construction, which never changes afterwards; cast answers null for
 * every id.
 */
#pragma once

#include "foundation/Implements.h"
#include "launcher/IGameResult.h"

class CGameResult final : public ImplementsGeneric<CGameResult, IGameResult> {
public:
    explicit CGameResult(int exitCode) : exitCode_(exitCode) {}

    void* cast(unsigned int) override { return nullptr; }
    int getExitCode() override { return exitCode_; }

private:
    int exitCode_;
};
