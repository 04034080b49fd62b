#pragma once

#include <string>

class CLauncherContext;

// The launcher's main flow: loads the game module library, hands over to the settings utility
// on the first start, reads "config.xml" and "game.xml", creates the game window and the game
// module, and runs the game to its end. Returns the game's exit code. A failure leaves its
// message in `error` (empty: nothing is shown) and returns 0.
int runGame(CLauncherContext& context, std::wstring& error);
