/*
 * Carries the exit code, fixed at construction, from the finished game to whoever asks for it.
 */
#pragma once

#include "foundation/Implements.h"
#include "launcher/IGameResult.h"

class OutsideResult final : public ImplementsGeneric<OutsideResult, IGameResult> {
public:
    explicit OutsideResult(int exitCode) : exitCode_(exitCode) {}

    void* cast(unsigned int) override { return nullptr; }
    int getExitCode() override { return exitCode_; }

private:
    int exitCode_;
};
