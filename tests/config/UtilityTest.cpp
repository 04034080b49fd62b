/*
 * Lays out a game folder, starts a program in it and hands the tests the settings sheet that
 * appears. The fixture's optionals are filled in that order, and emplace destroys the earlier
 * value, so a test can open the utility twice over the same folder. confirm() needs a sheet that
 * open() or startGame() has found.
 */
#include "UtilityTest.h"

const char* const kFittingProfiles =
    "<Profiles>"
    "<Card><Vendor>1002</Vendor><Model>6CD</Model></Card>"
    "<Card><Vendor>4318</Vendor><Model>06CD</Model>"
    "<Resolution><Width>1024</Width><Height>768</Height></Resolution><VSync/><HDR>1</HDR>"
    "<Antialiasing>1</Antialiasing><TextureQuality>0</TextureQuality>"
    "<LightmapQuality>0</LightmapQuality><Anisotropy>8</Anisotropy></Card>"
    "</Profiles>";

const char* const kForeignProfiles =
    "<Profiles><Card><Vendor>1002</Vendor><Model>6CD</Model><VSync/></Card></Profiles>";

// The profile names no refresh rate, yet 75 shows. Its quality values of 0 show as the last list
// items, 1 and 2.
VideoPageView fittingProfileView() { return {L"1024x768", 75, true, 2, L"2X", L"8X", 1, 2}; }

ConfigGameFolder& UtilityTest::prepare(const std::string& rendererLines) {
    return folder.emplace(currentTestName(), rendererLines);
}

WatchedProcess& UtilityTest::start(const std::wstring& arguments) {
    if (!folder)
        prepare();
    return process.emplace(folder->configExe(), arguments);
}

DrivenSheet& UtilityTest::open(const std::wstring& arguments) {
    start(arguments);
    return sheet.emplace(DrivenSheet::waitFor(*process));
}

void UtilityTest::confirm() {
    EXPECT_TRUE(sheet->pressOk().empty());
    EXPECT_TRUE(process->finish().empty());
}

void UtilityTest::prepareFirstStart() {
    prepare("rates.1024x768=60,75").writeRenderer(RendererFile{});
    folder->writeData(L"profiles.xml", kFittingProfiles);
    folder->writeData(L"config.xml", "<Config><refer filename=\"rcfg.xml\"/></Config>");
    folder->removeRegistryKey();
}

void UtilityTest::startGame() {
    game.emplace(folder->gameExe());
    utility = game->waitForChild(L"config.exe");
    ASSERT_TRUE(utility);
    sheet.emplace(DrivenSheet::waitFor(*utility));
    ASSERT_TRUE(sheet->found());
}
