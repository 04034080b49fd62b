// The settings model saving "rcfg.xml" and "scfg.xml": the exact bytes written for a starting
// file and the model's fields, and a failed save of one file beside a good save of the other.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include <windows.h>
#include <gtest/gtest.h>

#include "ModelGame.h"
#include "foundation/Utf8.h"

namespace fs = std::filesystem;

namespace {

// Stands in front of a file made anew and of one that began with the byte order mark. A
// well-formed starting file without the mark is expected back without this prolog, so those rows
// leave it out.
const std::string kUtf8Prolog = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n";

// One run of the probe: the files it starts from, what it changes and the exact bytes it leaves.
// Set both file pointers or neither, because the test picks the folder for both files from
// `rendererFile` alone.
struct SaveCase {
    const char* name;
    const char* rendererFile;  // in the data folder; null: none
    const char* soundFile;     // in the data folder; null: none
    // Words of the form name=value with a space between them. The test adds the word "save"
    // itself, so an empty string saves the fields just as they were loaded.
    const wchar_t* changes;    // probe arguments before "save"
    // Elements the file already had keep their place. Missing ones follow at the end in the order
    // Width, Height, VSync, HDR, RefreshRate, Antialiasing, Anisotropy, LightmapQuality,
    // TextureQuality. A file that already held Width, Height and Anisotropy therefore gets its
    // RefreshRate after the Anisotropy.
    std::string savedRenderer;
    // High quality is rate 44 and low quality is 22. The first Quality element decides: a rate of
    // 48 there loads as low and is saved as 22 with its volume kept, while a second element with
    // 44 stays as it is.
    std::string savedSound;
};

// GoogleTest finds this through the argument's namespace. Without it a failing case would be
// printed as the raw bytes of the struct.
void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

// Expected when there is no sound file or only one that is not well-formed: the root is then Sound
// and the quality is high.
const std::string kNewSound = kUtf8Prolog + "<Sound>\r\n\t<Quality rate=\"44\" />\r\n</Sound>";
// Only the values are untouched. The starting text is a single line, and it still comes back with
// line breaks, a tab and a space before the closing slash.
const std::string kUntouchedSound = "<S>\r\n\t<Quality rate=\"44\" />\r\n</S>";

// Values come from the starting files unless `changes` sets them. Without a usable renderer file
// the model starts with refresh rate 60 and simple HDR; a file lacking those elements gives 0 and
// no HDR. The row with malformed files sets both to 0 and so shows neither default. A width
// without a height is not used: 1024 alone is saved as 800 with height 600. An Anisotropy holding
// a child element and then 8 loads as 0. HDR mode 0 removes every HDR element, while mode 2 strips
// the attributes of the first one alone.
const SaveCase kSaveCases[] = {
    {"NewFilesAreUtf8WithTheElementsInOrder", nullptr, nullptr, L"",
     kUtf8Prolog +
         "<Renderer>\r\n\t<Width>800</Width>\r\n\t<Height>600</Height>\r\n\t<HDR simple=\"1\" />\r\n"
         "\t<RefreshRate>60</RefreshRate>\r\n\t<Antialiasing>0</Antialiasing>\r\n"
         "\t<Anisotropy>0</Anisotropy>\r\n\t<LightmapQuality>2</LightmapQuality>\r\n"
         "\t<TextureQuality>1</TextureQuality>\r\n</Renderer>",
     kNewSound},
    {"EveryFieldChanged", "<Renderer/>", "<S/>",
     L"width=1920 height=1080 refreshRate=144 vsync=1 hdrMode=2 antialiasing=4 anisotropy=16 "
     L"textureQuality=0 lightmapQuality=1 highSoundQuality=0",
     "<Renderer>\r\n\t<Width>1920</Width>\r\n\t<Height>1080</Height>\r\n\t<VSync />\r\n"
     "\t<HDR />\r\n\t<RefreshRate>144</RefreshRate>\r\n\t<Antialiasing>4</Antialiasing>\r\n"
     "\t<Anisotropy>16</Anisotropy>\r\n\t<LightmapQuality>1</LightmapQuality>\r\n"
     "\t<TextureQuality>0</TextureQuality>\r\n</Renderer>",
     "<S>\r\n\t<Quality rate=\"22\" />\r\n</S>"},
    {"LegacyFileKeepsItsEncodingAndUnknownElementsInPlace",
     "<Renderer><Name>Graficka karta</Name><TextureQuality>0</TextureQuality>"
     "<Width>1024</Width><Custom a=\"b\"><Inner/></Custom></Renderer>",
     "<S><Quality rate=\"44\"/></S>", L"",
     "<Renderer>\r\n\t<Name>Graficka karta</Name>\r\n\t<TextureQuality>0</TextureQuality>\r\n"
     "\t<Width>800</Width>\r\n\t<Custom a=\"b\">\r\n\t\t<Inner />\r\n\t</Custom>\r\n"
     "\t<Height>600</Height>\r\n\t<RefreshRate>0</RefreshRate>\r\n"
     "\t<Antialiasing>0</Antialiasing>\r\n\t<Anisotropy>0</Anisotropy>\r\n"
     "\t<LightmapQuality>2</LightmapQuality>\r\n</Renderer>",
     kUntouchedSound},
    {"Utf8FileStaysUtf8", "\xEF\xBB\xBF<R><Name>caf\xc3\xa9</Name><Width>1024</Width></R>",
     "<S><Quality rate=\"44\"/></S>", L"width=640 height=480",
     kUtf8Prolog + "<R>\r\n\t<Name>caf\xc3\xa9</Name>\r\n\t<Width>640</Width>\r\n\t<Height>480</Height>\r\n"
                   "\t<RefreshRate>0</RefreshRate>\r\n\t<Antialiasing>0</Antialiasing>\r\n"
                   "\t<Anisotropy>0</Anisotropy>\r\n\t<LightmapQuality>2</LightmapQuality>\r\n"
                   "\t<TextureQuality>1</TextureQuality>\r\n</R>",
     kUntouchedSound},
    {"EveryVSyncGoes", "<R><VSync/><Keep/><VSync>1</VSync><VSync><x/></VSync></R>",
     "<S><Quality rate=\"44\"/></S>", L"vsync=0 width=1024 height=768",
     "<R>\r\n\t<Keep />\r\n\t<Width>1024</Width>\r\n\t<Height>768</Height>\r\n"
     "\t<RefreshRate>0</RefreshRate>\r\n\t<Antialiasing>0</Antialiasing>\r\n"
     "\t<Anisotropy>0</Anisotropy>\r\n\t<LightmapQuality>2</LightmapQuality>\r\n"
     "\t<TextureQuality>1</TextureQuality>\r\n</R>",
     kUntouchedSound},
    {"VSyncKeptWithItsContent", "<R><VSync>on</VSync></R>", "<S><Quality rate=\"44\"/></S>", L"",
     "<R>\r\n\t<VSync>on</VSync>\r\n\t<Width>800</Width>\r\n\t<Height>600</Height>\r\n"
     "\t<RefreshRate>0</RefreshRate>\r\n\t<Antialiasing>0</Antialiasing>\r\n"
     "\t<Anisotropy>0</Anisotropy>\r\n\t<LightmapQuality>2</LightmapQuality>\r\n"
     "\t<TextureQuality>1</TextureQuality>\r\n</R>",
     kUntouchedSound},
    {"FullHdrClearsEveryAttribute", "<R><HDR simple=\"1\" bloom=\"0\"/><HDR simple=\"1\"/></R>",
     "<S><Quality rate=\"44\"/></S>", L"hdrMode=2",
     "<R>\r\n\t<HDR />\r\n\t<HDR simple=\"1\" />\r\n\t<Width>800</Width>\r\n"
     "\t<Height>600</Height>\r\n\t<RefreshRate>0</RefreshRate>\r\n"
     "\t<Antialiasing>0</Antialiasing>\r\n\t<Anisotropy>0</Anisotropy>\r\n"
     "\t<LightmapQuality>2</LightmapQuality>\r\n\t<TextureQuality>1</TextureQuality>\r\n</R>",
     kUntouchedSound},
    {"SimpleHdrSetsItsAttributeInPlace", "<R><HDR bloom=\"0\" simple=\"0\"><x/></HDR></R>",
     "<S><Quality rate=\"44\"/></S>", L"hdrMode=1",
     "<R>\r\n\t<HDR bloom=\"0\" simple=\"1\">\r\n\t\t<x />\r\n\t</HDR>\r\n\t<Width>800</Width>\r\n"
     "\t<Height>600</Height>\r\n\t<RefreshRate>0</RefreshRate>\r\n"
     "\t<Antialiasing>0</Antialiasing>\r\n\t<Anisotropy>0</Anisotropy>\r\n"
     "\t<LightmapQuality>2</LightmapQuality>\r\n\t<TextureQuality>1</TextureQuality>\r\n</R>",
     kUntouchedSound},
    {"HdrOffRemovesEveryHdr", "<R><HDR/><Width>1</Width><HDR simple=\"1\"/></R>",
     "<S><Quality rate=\"44\"/></S>", L"hdrMode=0",
     "<R>\r\n\t<Width>800</Width>\r\n\t<Height>600</Height>\r\n\t<RefreshRate>0</RefreshRate>\r\n"
     "\t<Antialiasing>0</Antialiasing>\r\n\t<Anisotropy>0</Anisotropy>\r\n"
     "\t<LightmapQuality>2</LightmapQuality>\r\n\t<TextureQuality>1</TextureQuality>\r\n</R>",
     kUntouchedSound},
    {"TextsReplaceWhateverTheElementsHeld",
     "<R><Width>1024<x/></Width><Height>768</Height><Anisotropy><y/>8</Anisotropy></R>",
     "<S><Quality rate=\"44\"/></S>", L"",
     "<R>\r\n\t<Width>1024</Width>\r\n\t<Height>768</Height>\r\n\t<Anisotropy>0</Anisotropy>\r\n"
     "\t<RefreshRate>0</RefreshRate>\r\n\t<Antialiasing>0</Antialiasing>\r\n"
     "\t<LightmapQuality>2</LightmapQuality>\r\n\t<TextureQuality>1</TextureQuality>\r\n</R>",
     kUntouchedSound},
    {"NotWellFormedFilesAreReplacedByNewOnes", "<R><Width>", "<S>", L"hdrMode=0 refreshRate=0",
     kUtf8Prolog + "<Renderer>\r\n\t<Width>800</Width>\r\n\t<Height>600</Height>\r\n"
                   "\t<RefreshRate>0</RefreshRate>\r\n\t<Antialiasing>0</Antialiasing>\r\n"
                   "\t<Anisotropy>0</Anisotropy>\r\n\t<LightmapQuality>2</LightmapQuality>\r\n"
                   "\t<TextureQuality>1</TextureQuality>\r\n</Renderer>",
     kNewSound},
    {"SoundRateIsRewrittenAndOtherSoundSettingsKept", "<R/>",
     "<Sound><Music/><Quality volume=\"5\" rate=\"48\"/><Quality rate=\"44\"/></Sound>", L"",
     "<R>\r\n\t<Width>800</Width>\r\n\t<Height>600</Height>\r\n\t<RefreshRate>0</RefreshRate>\r\n"
     "\t<Antialiasing>0</Antialiasing>\r\n\t<Anisotropy>0</Anisotropy>\r\n"
     "\t<LightmapQuality>2</LightmapQuality>\r\n\t<TextureQuality>1</TextureQuality>\r\n</R>",
     "<Sound>\r\n\t<Music />\r\n\t<Quality volume=\"5\" rate=\"22\" />\r\n"
     "\t<Quality rate=\"44\" />\r\n</Sound>"},
    {"SoundQualityAppendedWhenMissing", "<R/>", "<S><Music/></S>", L"highSoundQuality=0",
     "<R>\r\n\t<Width>800</Width>\r\n\t<Height>600</Height>\r\n\t<RefreshRate>0</RefreshRate>\r\n"
     "\t<Antialiasing>0</Antialiasing>\r\n\t<Anisotropy>0</Anisotropy>\r\n"
     "\t<LightmapQuality>2</LightmapQuality>\r\n\t<TextureQuality>1</TextureQuality>\r\n</R>",
     "<S>\r\n\t<Music />\r\n\t<Quality rate=\"22\" />\r\n</S>"},
};

class SavingSettings : public ::testing::TestWithParam<SaveCase> {};

// The comparison is on raw bytes, so a different line end, indent or attribute order fails as
// surely as a wrong value.
TEST_P(SavingSettings, WritesExactlyTheseBytes) {
    const SaveCase& c = GetParam();
    ModelGame game;
    game.writeDataSettings(c.rendererFile, c.soundFile);

    // A failed run ends the test here, since the files it leaves would say nothing about the saved
    // form.
    ASSERT_EQ(game.runProbe(std::wstring(c.changes) + L" save").exitCode, 0u);
    // A file is saved where it was found, or in the shared folder when it was found nowhere. The
    // row with two null pointers therefore has both its files checked in the shared folder.
    const bool inDataFolder = c.rendererFile != nullptr;
    EXPECT_EQ(readFileBytes(inDataFolder ? game.dataFile(L"rcfg.xml") : game.sharedFile(L"rcfg.xml")),
              c.savedRenderer);
    EXPECT_EQ(readFileBytes(inDataFolder ? game.dataFile(L"scfg.xml") : game.sharedFile(L"scfg.xml")),
              c.savedSound);
}

INSTANTIATE_TEST_SUITE_P(ConfigData, SavingSettings, ::testing::ValuesIn(kSaveCases),
                         [](const ::testing::TestParamInfo<SaveCase>& info) {
                             // The case name ends the full test name, as in
                             // ConfigData/SavingSettings.WritesExactlyTheseBytes/EveryVSyncGoes.
                             // GoogleTest needs these names unique, not empty and free of spaces
                             // and punctuation.
                             return std::string(info.param.name);
                         });

// Three runs share one folder: the first creates the file, the second only reads it back, and the
// third saves what it loaded without a change. Equal bytes mean that loading a saved file and
// saving it again cancel out.
TEST(ConfigData, SavingTwiceChangesNothingMore) {
    ModelGame game;
    ASSERT_EQ(game.runProbe(L"vsync=1 hdrMode=2 save").exitCode, 0u);
    const std::string first = readFileBytes(game.sharedFile(L"rcfg.xml"));
    // The rate reads back as 60 because the first run began without a file and wrote its default
    // down. A file without the element would have given 0.
    EXPECT_EQ(game.runProbe().fields, fieldsWith("vsync=1 hdrMode=2 refreshRate=60"));
    ASSERT_EQ(game.runProbe(L"save").exitCode, 0u);
    EXPECT_EQ(readFileBytes(game.sharedFile(L"rcfg.xml")), first);
}

// A path with backslashes only, as messages show it.
std::string shown(std::wstring path) {
    // The parameter is a copy, so the caller's string keeps its slashes. A path such as
    // C:/game\rcfg.xml becomes C:\game\rcfg.xml.
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return toUtf8(path);
}

// What the user is told when `path` could not be saved. The reasons in these tests are the
// system's own texts as Wine words them ("Access denied.", "File already exists.").
std::string saveFailure(const std::wstring& path, const std::string& reason) {
    return "The settings could not be saved to \"" + shown(path) + "\".\n" + reason;
}

// One file cannot be written: it stays as it was, the other is saved all the same, and the save
// fails naming the file and why.
struct SaveFailureCase {
    const char* name;
    // Runs once both starting files are in place and before the probe starts, as there must be a
    // file to block.
    std::function<void(const ModelGame&)> block;
    std::function<void(const ModelGame&)> unblock;
    // In each row one of the two flags is true, and `failedFile` is the bare name of the other
    // file, which the test joins to the data folder.
    bool rendererSaved;
    bool soundSaved;
    const wchar_t* failedFile;
};

void PrintTo(const SaveFailureCase& c, std::ostream* out) { *out << c.name; }

void setReadOnly(const std::wstring& path, bool readOnly) {
    // The call replaces the whole set of attributes. FILE_ATTRIBUTE_NORMAL is valid only on its
    // own and so clears the read-only mark.
    SetFileAttributesW(path.c_str(), readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
}

// The two rows mirror each other. Whichever file is written first, a save that stopped at its
// first failure would leave the other file old in one of the rows.
const SaveFailureCase kSaveFailures[] = {
    {"ReadOnlyRendererFile", [](const ModelGame& g) { setReadOnly(g.dataFile(L"rcfg.xml"), true); },
     [](const ModelGame& g) { setReadOnly(g.dataFile(L"rcfg.xml"), false); }, false, true, L"rcfg.xml"},
    {"ReadOnlySoundFile", [](const ModelGame& g) { setReadOnly(g.dataFile(L"scfg.xml"), true); },
     [](const ModelGame& g) { setReadOnly(g.dataFile(L"scfg.xml"), false); }, true, false, L"scfg.xml"},
};

class SaveFailures : public ::testing::TestWithParam<SaveFailureCase> {};

TEST_P(SaveFailures, KeepTheOldFileWholeAndSaveTheOther) {
    const SaveFailureCase& c = GetParam();
    ModelGame game;
    // Both starting values differ from those the probe is given (2 against 8, rate 22 against 44),
    // so a file left alone can be told from a saved one.
    const std::string renderer = "<R><Anisotropy>2</Anisotropy></R>";
    const std::string sound = "<S><Quality rate=\"22\"/></S>";
    writeFileBytes(game.dataFile(L"rcfg.xml"), renderer);
    writeFileBytes(game.dataFile(L"scfg.xml"), sound);
    c.block(game);

    const ProbeOutput output = game.runProbe(L"anisotropy=8 highSoundQuality=1 save");
    // Lifted before the checks, so the file does not stay read-only whatever they find.
    c.unblock(game);
    // The probe ends with 3 when a save failed; a failed start-up gives 1 instead.
    EXPECT_EQ(output.exitCode, 3u);
    EXPECT_EQ(output.saveError, saveFailure(game.dataFile(c.failedFile), "Access denied."));
    const std::string savedRenderer = readFileBytes(game.dataFile(L"rcfg.xml"));
    const std::string savedSound = readFileBytes(game.dataFile(L"scfg.xml"));
    // One element is enough to show that the renderer file was written, as the table above covers
    // its full bytes. The file that failed must match its old text byte for byte.
    if (c.rendererSaved)
        EXPECT_NE(savedRenderer.find("<Anisotropy>8</Anisotropy>"), std::string::npos);
    else
        EXPECT_EQ(savedRenderer, renderer);
    if (c.soundSaved)
        EXPECT_EQ(savedSound, "<S>\r\n\t<Quality rate=\"44\" />\r\n</S>");
    else
        EXPECT_EQ(savedSound, sound);
}

INSTANTIATE_TEST_SUITE_P(ConfigData, SaveFailures, ::testing::ValuesIn(kSaveFailures),
                         [](const ::testing::TestParamInfo<SaveFailureCase>& info) {
                             return std::string(info.param.name);
                         });

// Legacy files are written back as 7-bit text, which has no form for the bytes from 0x80 up
// that the tokenizer took in.
TEST(ConfigData, ALegacyFileWithEightBitTextStaysAsItWas) {
    ModelGame game;
    // There is no byte order mark, so this counts as a legacy file, and the single byte 0xE1 is
    // enough to refuse the whole save of it. The escape ends at the space, which is not a
    // hexadecimal digit.
    const std::string renderer = "<R><Name>Grafick\xe1 karta</Name></R>";
    writeFileBytes(game.dataFile(L"rcfg.xml"), renderer);
    writeFileBytes(game.dataFile(L"scfg.xml"), "<S/>");

    const ProbeOutput output = game.runProbe(L"anisotropy=4 save");
    EXPECT_EQ(output.exitCode, 3u);
    EXPECT_EQ(output.saveError, saveFailure(game.dataFile(L"rcfg.xml"),
                                            "character string cannot be expressed in legacy encoding"));
    EXPECT_EQ(readFileBytes(game.dataFile(L"rcfg.xml")), renderer);
    // The sound file is still saved after the renderer file failed. It had no Quality element, so
    // the default high quality is appended as rate 44.
    EXPECT_EQ(readFileBytes(game.dataFile(L"scfg.xml")), "<S>\r\n\t<Quality rate=\"44\" />\r\n</S>");
}

TEST(ConfigData, ASharedFolderThatCannotBeMadeStillLetsTheDataFolderFileBeSaved) {
    ModelGame game;
    // Only the renderer file exists in the data folder, so the sound file is the one that has to
    // go to the shared folder.
    writeFileBytes(game.dataFile(L"rcfg.xml"), "<R/>");
    // A file where the game's shared folder would go.
    const fs::path shared(game.sharedDataFolder());
    // Only the parent is created. The last part of the path must stay free for the plain file that
    // blocks the folder.
    fs::create_directories(shared.parent_path());
    writeFileBytes(shared, "in the way");

    const ProbeOutput output = game.runProbe(L"anisotropy=4 save");
    EXPECT_EQ(output.exitCode, 3u);
    // The message names the settings file that was lost, and its reason names the folder that
    // could not be made, so both paths appear in it.
    EXPECT_EQ(output.saveError,
              saveFailure(game.sharedFile(L"scfg.xml"), "The folder \"" + shown(game.sharedDataFolder()) +
                                                            "\" cannot be created: File already exists."));
    // The opening bracket after the 4 keeps a longer number such as 40 from matching.
    EXPECT_NE(readFileBytes(game.dataFile(L"rcfg.xml")).find("<Anisotropy>4<"), std::string::npos);
    EXPECT_EQ(readFileBytes(shared), "in the way");
}

}  // namespace
