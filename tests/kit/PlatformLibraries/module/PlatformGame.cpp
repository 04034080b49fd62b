/*
 * Plays the game as one pass over its document: each value read goes into one record line and into
 * the points, which leave as the result's exit code. The points start from the config's sum, so a
 * wrong value in either document changes the code.
 */
#include "PlatformGame.h"

#include "PlatformResult.h"
#include "UntidyBool.h"

namespace {

// The levels' names and scores, in document order; the points add up the scores.
void readLevels(IXmlReaderNode* game, int& points, WideText& seen) {
    // The first search starts after -1, before the first child; each later one starts after the
    // level just handled, which keeps the loop moving until -1 ends it.
    for (int index = findChildIndexCaseBlind(game, L"LEVEL", -1); index != -1;
         index = game->findChildIndex(L"level", index, false)) {
        IXmlReaderNode* level = game->getChild(index);
        WideText name;
        level->getAttributeValue(level->findAttribute(L"name", true), &name);
        unsigned int score = 0;
        level->getChildUInt(L"Score", &score);
        // A full text drops further characters, but the scores still count in the points.
        seen << L" " << name << L"=" << static_cast<int>(score);
        points += static_cast<int>(score);
    }
}

}  // namespace

PlatformGame::~PlatformGame() { record(WideText(L"destroy module")); }

IGameResult* PlatformGame::run(const wchar_t* scriptName, IXmlReaderNode* game, ISafeStringW* error) {
    record(WideText(L"run script=") << scriptName);
    const int levels = game->countChildren(L"Level");
    if (levels == 0) {
        error->assignText(L"game.xml has no Level");
        return nullptr;
    }
    const int children = game->getChildCount();
    WideText seen(L"game children=");
    seen << children << L" levels=" << levels;
    // With 20 config points, 4 children and 2 levels this is 26; scores 10 and 30 make 66, a Start
    // of 1, 2, 0.5 adds 35, and a Seed of "z" (35) ends at 136.
    int points = configPoints_ + children + levels;
    readLevels(game, points, seen);

    float start[3] = {0.0f, 0.0f, 0.0f};
    game->getChildVector3(L"Start", start);
    const int startPoints = static_cast<int>((start[0] + start[1] + start[2]) * 10.0f);
    seen << L" Start*10=" << startPoints << L" text=" << game->getChildText(L"Start");
    // In base 36, as the document's 64-bit numbers are.
    unsigned long long seed = 0;
    game->getChildUInt64(L"Seed", &seed);
    seen << L" Seed=" << static_cast<int>(seed);
    points += startPoints + static_cast<int>(seed);
    record(seen);
    return new PlatformResult(points);
}
