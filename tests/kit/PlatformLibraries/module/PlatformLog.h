#pragma once

#include "Record.h"
#include "launcher/IGameLog.h"

// The module's log: every line goes into the record.
class PlatformLog final : public IGameLog {
public:
    void* cast(unsigned int) override { return nullptr; }
    void write(const char* text, int level) override { record(WideText(L"log ") << level << L" " << text); }
};
