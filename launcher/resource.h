#pragma once

// Resources of Game.exe.
#define IDI_GAME 107             // icon group: 48, 32 and 16 pixels at 8 and 24 bits per pixel
#define IDS_ALREADY_RUNNING 110  // "the game is already running", in Russian
