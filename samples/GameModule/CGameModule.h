#pragma once

#include <string>

#include <windows.h>

#include "CGameLog.h"
#include "foundation/Implements.h"
#include "launcher/IGameModule.h"

// The sample game: sizes the launcher's window from the renderer settings and animates the
// scene of "game.xml" in it until the window is closed.
class CGameModule final : public ImplementsGeneric<CGameModule, IGameModule> {
public:
    // `config` is the root of "config.xml"; only read here, never kept.
    CGameModule(IXmlReaderNode* config, HWND window, bool fullScreen, const std::wstring& title);

    void* cast(unsigned int) override { return nullptr; }
    IGameLog* getLog() override { return &log_; }
    IGameResult* run(const wchar_t* scriptName, IXmlReaderNode* game, ISafeStringW* error) override;

private:
    void sizeWindow(unsigned int width, unsigned int height);

    HWND window_;
    std::wstring title_;
    // The game ends by itself after this long when SAMPLE_GAME_SECONDS asks for it; 0: never.
    double endAfterSeconds_;
    CGameLog log_;
};
