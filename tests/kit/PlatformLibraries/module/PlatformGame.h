#pragma once

#include "PlatformLog.h"
#include "launcher/IGameModule.h"

// The game: it reads "game.xml" through the document's slots and ends with the sum of every
// number it read there and in "config.xml" as its exit code.
class PlatformGame final : public IGameModule {
public:
    explicit PlatformGame(int configPoints) : configPoints_(configPoints) {}
    ~PlatformGame();

    void* cast(unsigned int) override { return nullptr; }
    void release() override { delete this; }
    IGameLog* getLog() override { return &log_; }
    // A document without a "Level" fails with a text.
    IGameResult* run(const wchar_t* scriptName, IXmlReaderNode* game, ISafeStringW* error) override;

private:
    int configPoints_;
    PlatformLog log_;
};
