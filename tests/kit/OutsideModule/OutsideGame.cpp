/*
 * Adds Score to the stored bonus as the exit code, such as 2 + 40 = 42, or fails with a text.
 */
#include "OutsideGame.h"

#include "OutsideResult.h"

IGameResult* OutsideGame::run(const wchar_t*, IXmlReaderNode* game, ISafeStringW* error) {
    int score = 0;
    if (!game->getChildInt(L"Score", &score)) {
        error->assignText(L"game.xml has no Score");
        return nullptr;
    }
    return new OutsideResult(bonus_ + score);
}
