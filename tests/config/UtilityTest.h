#pragma once

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ConfigGameFolder.h"
#include "UtilityPages.h"
#include "support/DrivenSheet.h"
#include "support/WatchedProcess.h"

// "profiles.xml" with one profile for the test renderer's adapter (vendor 4318, device
// 0x6CD): 1024x768, VSync, full HDR, 2X, high textures and lights, 8X filtering.
extern const char* const kFittingProfiles;
// What the video page shows after those settings were chosen, with the refresh rates 60 and 75.
VideoPageView fittingProfileView();
// "profiles.xml" whose only profile is for another adapter.
extern const char* const kForeignProfiles;

// The base of the settings utility's end-to-end tests: a fresh game folder for each test and
// config.exe started in it as a player starts it.
class UtilityTest : public ::testing::Test {
protected:
    // Lays out the game folder; the test renderer library is set up with `rendererLines`.
    ConfigGameFolder& prepare(const std::string& rendererLines = "");
    // Starts config.exe with `arguments`; open() also waits for the settings sheet.
    WatchedProcess& start(const std::wstring& arguments = L"");
    DrivenSheet& open(const std::wstring& arguments = L"");
    DialogControls page() const { return sheet->page(); }
    // Presses OK and lets the utility end; fails the test on any message box.
    void confirm();

    // The game folder as the game ships, before its first start: renderer settings in the data
    // folder (which config.xml pulls in), the profile of the test renderer's adapter, no
    // first-run mark.
    void prepareFirstStart();
    // Starts the game and waits for the settings sheet of the utility it starts.
    void startGame();

    std::optional<ConfigGameFolder> folder;
    std::optional<WatchedProcess> process;
    std::optional<DrivenSheet> sheet;
    // The first start: the game, and the utility it started.
    std::optional<WatchedProcess> game;
    std::unique_ptr<WatchedProcess> utility;
};
