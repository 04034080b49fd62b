/*
 * Carries the exit code from the finished run to the caller and records its own destruction once
 * release() deletes it.
 */
#pragma once

#include "Record.h"
#include "launcher/IGameResult.h"

class PlatformResult final : public IGameResult {
public:
    explicit PlatformResult(int exitCode) : exitCode_(exitCode) {}
    ~PlatformResult() { record(WideText(L"destroy result")); }

    void* cast(unsigned int) override { return nullptr; }
    void release() override { delete this; }
    int getExitCode() override { return exitCode_; }

private:
    int exitCode_;
};
