#pragma once

#include "OutsideLog.h"
#include "foundation/Implements.h"
#include "launcher/IGameModule.h"

// The game: its exit code is the "Bonus" of "config.xml", read when the module is made, plus
// the "Score" of "game.xml", read when it runs.
class OutsideGame final : public ImplementsGeneric<OutsideGame, IGameModule> {
public:
    explicit OutsideGame(int bonus) : bonus_(bonus) {}

    void* cast(unsigned int) override { return nullptr; }
    IGameLog* getLog() override { return &log_; }
    IGameResult* run(const wchar_t* scriptName, IXmlReaderNode* game, ISafeStringW* error) override;

private:
    int bonus_;
    OutsideLog log_;
};
