#pragma once

// The game itself. Slot order is a binary contract with game modules built elsewhere: append
// nothing, move nothing. The reserved slots are never called by the launcher; they hold the
// later slots in place, and their empty bodies spare implementations from writing them.

#include "../foundation/IGeneric.h"
#include "../foundation/SafeString.h"
#include "../xml/view/IXmlReader.h"
#include "IGameLog.h"
#include "IGameResult.h"

class IGameModule : public IGeneric {
public:
    virtual void reserved3() {}      // 3
    virtual void reserved4() {}      // 4
    virtual void reserved5() {}      // 5
    virtual void reserved6() {}      // 6
    virtual IGameLog* getLog() = 0;  // 7
    virtual void reserved8() {}      // 8
    virtual void reserved9() {}      // 9
    virtual void reserved10() {}     // 10
    virtual void reserved11() {}     // 11
    virtual void reserved12() {}     // 12
    virtual void reserved13() {}     // 13
    // Runs the game to its end, pumping the window's messages. `scriptName` may be empty;
    // `game` is the root of "game.xml", valid until the call returns. Null on failure, with a
    // message (possibly empty) in `error`.
    virtual IGameResult* run(const wchar_t* scriptName, IXmlReaderNode* game,
                             ISafeStringW* error) = 0;  // 14

protected:
    ~IGameModule() {}
};
