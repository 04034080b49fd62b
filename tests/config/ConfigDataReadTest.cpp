// The settings model reading "rcfg.xml" and "scfg.xml": the fields it starts with for each file.
// No profiles table lies in the game folder, so a missing or unusable renderer file gives the
// automatic fallback: the lowest settings with simple HDR and the highest rate of 800 x 600.

#include <string>

#include <gtest/gtest.h>

#include "ModelGame.h"

namespace {

// One row pairs the contents of the two files with the fields they must change. An empty changes
// string expects every field at its default.
struct ReadCase {
    const char* name;
    const char* rendererFile;  // null: no file
    const char* soundFile;     // null: no file
    const char* changes;       // fields that differ from the defaults
};

// GoogleTest finds this overload by the argument's namespace, so it must stay beside ReadCase;
// failures then show the row's name instead of the struct's raw bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

// Expected when the renderer file is missing or unusable. A readable file with an empty root
// expects no changes at all, which tells the two outcomes apart.
const char kAutomatic[] = "hdrMode=1 refreshRate=60";

// Size counts only as a pair: 1024 without a readable height changes neither field. The HDR
// element gives 2 by its presence, and 1 when simple is "true" or "1". Numbers are not
// range-checked, so -1 comes back as 4294967295, its unsigned 32-bit value. Sound stays high when
// the rate is absent or made of letters, but an empty rate is low; 48 is low too, so 44 is no
// lower bound. In the last row \xe1 before a blank is not valid UTF-8, yet the size must still be
// read.
const ReadCase kReadCases[] = {
    {"NoFiles", nullptr, nullptr, kAutomatic},
    {"EveryField",
     "<Renderer><Width>1280</Width><Height>1024</Height><VSync/><HDR/><RefreshRate>75</RefreshRate>"
     "<Antialiasing>3</Antialiasing><Anisotropy>8</Anisotropy><LightmapQuality>0</LightmapQuality>"
     "<TextureQuality>0</TextureQuality></Renderer>",
     "<Sound><Quality rate=\"22\"/></Sound>",
     "width=1280 height=1024 vsync=1 hdrMode=2 refreshRate=75 antialiasing=3 anisotropy=8 "
     "lightmapQuality=0 textureQuality=0 highSoundQuality=0"},
    {"EmptyRootIsAFileOfDefaults", "<Renderer/>", nullptr, ""},
    {"AnyRootName", "<Settings><Antialiasing>2</Antialiasing></Settings>", nullptr, "antialiasing=2"},
    {"NotWellFormedIsMissing", "<Renderer><Width>1024</Renderer>", nullptr, kAutomatic},
    {"NoElementIsMissing", "<?xml version=\"1.0\"?>\n", nullptr, kAutomatic},
    {"EmptyFileIsMissing", "", nullptr, kAutomatic},
    {"WidthWithoutHeightKeepsBoth", "<R><Width>1024</Width></R>", nullptr, ""},
    {"HeightNotANumberKeepsBoth", "<R><Width>1024</Width><Height>7x</Height></R>", nullptr, ""},
    {"FirstElementOfANameCounts",
     "<R><Width>1024</Width><Height>768</Height><Width>640</Width><Height>480</Height></R>", nullptr,
     "width=1024 height=768"},
    {"TextMustBeTheFirstChild", "<R><Antialiasing><x/>2</Antialiasing></R>", nullptr, ""},
    {"EmptyElementHasNoText", "<R><Antialiasing></Antialiasing><Anisotropy/></R>", nullptr, ""},
    {"BlanksAroundNumbers", "<R><Anisotropy>\t4 \r\n</Anisotropy></R>", nullptr, "anisotropy=4"},
    {"NoRangeCheck", "<R><Anisotropy>-1</Anisotropy><LightmapQuality>9</LightmapQuality></R>", nullptr,
     "anisotropy=4294967295 lightmapQuality=9"},
    {"UnreadableNumberKeepsTheDefault", "<R><TextureQuality>low</TextureQuality></R>", nullptr, ""},
    {"RefreshRateIsNotCheckedAgainstTheAdapter", "<R><RefreshRate>85</RefreshRate></R>", nullptr,
     "refreshRate=85"},
    {"VSyncContentIsIgnored", "<R><VSync>0</VSync></R>", nullptr, "vsync=1"},
    {"HdrWithoutAttributeIsFull", "<R><HDR/></R>", nullptr, "hdrMode=2"},
    {"HdrSimpleTrue", "<R><HDR simple=\"true\"/></R>", nullptr, "hdrMode=1"},
    {"HdrSimpleOne", "<R><HDR simple=\"1\"/></R>", nullptr, "hdrMode=1"},
    {"HdrSimpleZeroIsFull", "<R><HDR simple=\"0\"/></R>", nullptr, "hdrMode=2"},
    {"HdrSimpleUnreadableIsFull", "<R><HDR simple=\"yes\"/></R>", nullptr, "hdrMode=2"},
    {"HdrSimpleInOtherCaseIsFull", "<R><HDR simple=\"True\"/></R>", nullptr, "hdrMode=2"},
    {"SoundRate44IsHigh", "<R/>", "<Sound><Quality rate=\"44\"/></Sound>", ""},
    {"SoundRate48IsLow", "<R/>", "<Sound><Quality rate=\"48\"/></Sound>", "highSoundQuality=0"},
    {"EmptySoundRateIsLow", "<R/>", "<S><Quality rate=\"\"/></S>", "highSoundQuality=0"},
    {"SoundRateWithBlanks", "<R/>", "<S><Quality rate=\" 44\t\"/></S>", ""},
    {"SoundRateOfLettersKeepsHigh", "<R/>", "<S><Quality rate=\"low\"/></S>", ""},
    {"SoundWithoutRateKeepsHigh", "<R/>", "<S><Quality/></S>", ""},
    {"SoundWithoutQualityKeepsHigh", "<R/>", "<S><Rate>22</Rate></S>", ""},
    {"FirstQualityCounts", "<R/>", "<S><Quality rate=\"22\"/><Quality rate=\"44\"/></S>",
     "highSoundQuality=0"},
    {"SoundNotWellFormedKeepsHigh", "<R/>", "<S><Quality rate=\"22\"></S>", ""},
    {"LegacyEightBitFile", "<R><Name>Grafick\xe1 karta</Name><Width>1024</Width><Height>768</Height></R>",
     nullptr, "width=1024 height=768"},
};

class ReadingSettings : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingSettings, GiveTheFields) {
    const ReadCase& c = GetParam();
    ModelGame game;
    // The files must be in place before the probe runs, as it reads them from the game folder. A
    // null pointer writes no file, whereas "" writes an empty one.
    game.writeDataSettings(c.rendererFile, c.soundFile);

    const ProbeOutput output = game.runProbe();
    // Checked first and fatally, so that a failed probe shows its own error text rather than a
    // confusing difference of fields.
    ASSERT_EQ(output.exitCode, 0u) << output.error;
    EXPECT_EQ(output.fields, fieldsWith(c.changes));
}

INSTANTIATE_TEST_SUITE_P(ConfigData, ReadingSettings, ::testing::ValuesIn(kReadCases),
                         [](const ::testing::TestParamInfo<ReadCase>& info) {
                             // The row's name becomes part of the test's name, so it must be
                             // unique and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST(ConfigData, TheAutomaticRateIsTheHighestOf800x600) {
    ModelGame game;
    // No settings files are written, so the automatic choice applies. The list for 800x600 is
    // unsorted, repeats 85 and holds a 0, so taking the first or last distinct entry would give 60
    // or 75. The 100 outside that list must not win either.
    game.configureRenderer("sizes=1024x768,800x600\nrates.800x600=60,0,85,75,85\nrates=100");
    EXPECT_EQ(game.runProbe().fields, fieldsWith("hdrMode=1 refreshRate=85"));
}

}  // namespace
