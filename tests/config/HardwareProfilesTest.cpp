// Automatic settings: which profile of a table an adapter gets, and the settings that follow.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "config/ProfilesFile.h"
#include "support/ScratchFolder.h"
#include "tools/xmlcheck/AdapterFile.h"

namespace {

// The attributes of the usual test adapter. A row puts its own attributes before these: the
// first attribute of a name is the one read, so they override.
const std::string kAdapterAttributes =
    "vendor='4318' device='0x191' memory='256' fullHdr='1' levels='3' levelsFullHdr='1' "
    "maxAnisotropy='8'";

// Both arguments go in as they are, so adapter("memory='0'") holds two memory attributes, of which
// the first counts. The modes serve the refresh rate rows: 1024x768 lists 85 between 60 and 70, so
// taking the first or the last rate would show, and 1280x1024 has only rate 0.
std::string adapter(const std::string& attributes = "",
                    const std::string& description = "Test Adapter ABC 100") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Adapter " + attributes + " " + kAdapterAttributes +
           "><Description>" + description +
           "</Description>"
           "<Mode width='800' height='600'><Rate>60</Rate><Rate>75</Rate></Mode>"
           "<Mode width='1024' height='768'><Rate>60</Rate><Rate>85</Rate><Rate>70</Rate></Mode>"
           "<Mode width='1280' height='1024'><Rate>0</Rate></Mode>"
           "</Adapter>";
}

// The content is inserted without escaping, so a row has to write a "<" inside an attribute as
// "&lt;", and it can also place loose text between the profiles.
std::string profiles(const std::string& content) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Profiles>" + content + "</Profiles>";
}

// A profile for the usual adapter's identifiers with `content` besides.
std::string idProfile(const std::string& content) {
    // The vendor is decimal but the model is hexadecimal even without a prefix: 191 matches the
    // adapter's device 0x191, and in the rows 0400 matches device 1024, which is 0x400. A vendor
    // of 0x10DE has the value 4318 and still must not match.
    return "<Profile><Vendor>4318</Vendor><Model>191</Model>" + content + "</Profile>";
}

// The adapter's memory against one "Memory" element that sets anisotropy 2.
std::string memoryProfile(const std::string& size) {
    // Anisotropy 2 or 0 in the outcome tells whether the element applied. The boundary rows rest
    // on 0.9f and 1.1f not being exact: 4000000000 times 0.9f is about 3599999904.6, so 3599999905
    // passes and 3599999904 does not; 100000000 times 1.1f is about 110000002.4, so 110000002
    // passes and 110000003 does not.
    return profiles(idProfile("<Memory size='" + size + "'><Anisotropy>2</Anisotropy></Memory>"));
}

// Builds the long pattern of the row about costly searches: "z?" 3000 times makes 6000 characters.
// Zero or fewer times give an empty text.
std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int count = 0; count < times; ++count)
        text += piece;
    return text;
}

// Puts the choice and all the settings in one line, so that one comparison covers them and a
// failure shows both texts complete. Enums appear as numbers through numberOf().
std::string outcome(const std::optional<ProfileChoice>& choice, const RendererSettings& s) {
    std::string text = choice ? "profile " + std::to_string(choice->profile) +
                                    (choice->by == ProfileMatch::Ids ? " by ids: " : " by description: ")
                              : std::string("fallback: ");
    return text + std::to_string(s.width) + "x" + std::to_string(s.height) + "@" +
           std::to_string(s.refreshRate) + " vsync " + std::to_string(s.vsync) + " hdr " +
           std::to_string(numberOf(s.hdrMode)) + " aa " + std::to_string(s.antialiasing) + " aniso " +
           std::to_string(s.anisotropy) + " texture " + std::to_string(numberOf(s.textureQuality)) +
           " lightmap " + std::to_string(numberOf(s.lightmapQuality));
}

// The fallback has hdr 1, while a matched profile that sets no HDR has hdr 0, so the two differ in
// more than their first words. 75 is the highest rate the adapter lists for 800x600.
const char kFallback[] = "fallback: 800x600@75 vsync 0 hdr 1 aa 0 aniso 0 texture 1 lightmap 2";
// What a profile gives when it matches but changes nothing. For texture and lightmap a larger
// number is a lower quality, so 1 and 2 are the lowest settings, and requests of 5 and 7 are held
// to them.
const char kPlainProfile0[] = "profile 0 by ids: 800x600@75 vsync 0 hdr 0 aa 0 aniso 0 texture 1 lightmap 2";
// Expected when the element of memoryProfile() applies. In the upper boundary rows for size
// 4000000000, single precision moves in steps of 512: memory 4400000256 is halfway and rounds to
// the even neighbour 4400000000, which is the limit, while 4400000257 rounds to 4400000512 and is
// above it.
const char kAnisotropy2[] = "profile 0 by ids: 800x600@75 vsync 0 hdr 0 aa 0 aniso 2 texture 1 lightmap 2";

// One case: the contents of the two files going in and the outcome() text coming out. The
// description stands last with a default, so a row can leave it out.
struct Row {
    const char* name;
    std::string profiles;  // the file's bytes; empty: no file at all
    std::string adapter;
    std::string expected;
    const char* description = nullptr;  // replaces the adapter's, bytes as they are
};

// Built before main() by the helpers above, which read kAdapterAttributes; that string must stay
// above this table, as globals of one file are initialized in order. An HDR element that is true
// gives hdr 2, a false one hdr 1 and none hdr 0. Antialiasing depends on it: the adapter has
// levels 3 but levelsFullHdr 1, so a request of 4 ends as 3 without full HDR and as 1 with it.
const Row kRows[] = {
    {"all settings of a profile, refresh rate the highest of its size",
     profiles(idProfile("<Resolution><Width>1024</Width><Height>768</Height></Resolution><VSync/>"
                        "<HDR>false</HDR><Antialiasing>2</Antialiasing><TextureQuality>0"
                        "</TextureQuality><LightmapQuality>1</LightmapQuality>"
                        "<Anisotropy>4</Anisotropy>")),
     adapter(), "profile 0 by ids: 1024x768@85 vsync 1 hdr 1 aa 2 aniso 4 texture 0 lightmap 1"},
    {"a size reporting only rate 0 gives 0",
     profiles(idProfile("<Resolution><Width>1280</Width><Height>1024</Height></Resolution>")), adapter(),
     "profile 0 by ids: 1280x1024@0 vsync 0 hdr 0 aa 0 aniso 0 texture 1 lightmap 2"},
    {"unreadable values keep the lowest settings",
     profiles(idProfile("<Resolution><Width>1024</Width><Height>x</Height></Resolution>"
                        "<HDR>yes</HDR><Antialiasing>-</Antialiasing><Anisotropy>4 4</Anisotropy>")),
     adapter(), kPlainProfile0},
    {"a vendor written in hexadecimal never matches",
     profiles("<Profile><Vendor>0x10DE</Vendor><Model>191</Model></Profile>" + idProfile("")), adapter(),
     "profile 1 by ids: 800x600@75 vsync 0 hdr 0 aa 0 aniso 0 texture 1 lightmap 2"},
    {"model pieces: white space, 0x prefix and an empty piece",
     profiles("<P><Vendor>4318</Vendor><Model>0191, 0x193,,0400 </Model></P>"), adapter("device='1024'"),
     kPlainProfile0},
    {"model pieces: the pieces before a bad one are tried",
     profiles("<P><Vendor>4318</Vendor><Model>0191,04zz,0400</Model></P>"), adapter(), kPlainProfile0},
    {"model pieces: a bad piece ends the list",
     profiles("<P><Vendor>4318</Vendor><Model>0191,04zz,0400</Model></P>"), adapter("device='0x400'"),
     kFallback},
    {"a profile without a model list never matches by ids", profiles("<P><Vendor>4318</Vendor></P>"),
     adapter(), kFallback},
    {"the first of two matching profiles wins; element names and texts between them do not count",
     profiles("note<A><Vendor>4318</Vendor><Model>191</Model><VSync/></A>" + idProfile("")), adapter(),
     "profile 0 by ids: 800x600@75 vsync 1 hdr 0 aa 0 aniso 0 texture 1 lightmap 2"},
    {"identifiers beat a pattern that stands before them",
     profiles("<P><Search>abc 100</Search></P><Q/>" + idProfile("")), adapter(),
     "profile 2 by ids: 800x600@75 vsync 0 hdr 0 aa 0 aniso 0 texture 1 lightmap 2"},
    {"a pattern matches the end of the trimmed, lower-cased description",
     profiles("<P><Search>Abc 100</Search><VSync/></P>"), adapter("device='7'"),
     "profile 0 by description: 800x600@75 vsync 1 hdr 0 aa 0 aniso 0 texture 1 lightmap 2",
     " \t Test Adapter ABC 100 \t\r\n "},
    {"a pattern does not match before the end", profiles("<P><Search>Abc 100</Search></P>"),
     adapter("device='7'", "Test ABC 100 PRO"), kFallback},
    {"a pattern is searched, not matched whole", profiles("<P><Search>b?c 1\\d+</Search></P>"),
     adapter("device='7'"),
     "profile 0 by description: 800x600@75 vsync 0 hdr 0 aa 0 aniso 0 texture 1 lightmap 2"},
    {"a bad pattern skips only its own profile",
     profiles("<P><Search>abc (100</Search></P><P><Search>abc 100</Search></P>"), adapter("device='7'"),
     "profile 1 by description: 800x600@75 vsync 0 hdr 0 aa 0 aniso 0 texture 1 lightmap 2"},
    {"a pattern whose search could take minutes is not tried: only its own profile is skipped",
     profiles("<P><Search>(.*)*(.*)*" + repeated("z?", 3000) +
              "q</Search></P>"
              "<P><Search>abc 100</Search></P>"),
     adapter("device='7'"),
     "profile 1 by description: 800x600@75 vsync 0 hdr 0 aa 0 aniso 0 texture 1 lightmap 2"},
    {"a search that the matcher gives up on skips only its own profile",
     profiles("<P><Search>(a+)+b</Search></P><P><Search>abc 100</Search></P>"), adapter("device='7'"),
     "profile 1 by description: 800x600@75 vsync 0 hdr 0 aa 0 aniso 0 texture 1 lightmap 2",
     "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAC ABC 100"},
    {"bytes above 0x7F are the characters U+FF80 to U+FFFF",
     profiles("<P><Search>caf\xC3\xA9 3d</Search></P><P><Search>caf\\x{ffe9} 3d</Search></P>"),
     adapter("device='7'", "Caf\xC3\xA9 3D"),
     "profile 1 by description: 800x600@75 vsync 0 hdr 0 aa 0 aniso 0 texture 1 lightmap 2"},
    {"lower case is the classic locale's: bytes above 0x7F stay",
     profiles("<P><Search>caf\\x{ffe9} 3d</Search></P>"), adapter("device='7'", "CAF\xC3\x89 3D"), kFallback},
    {"several memory elements apply in document order",
     profiles(idProfile("<Memory size='256'><Anisotropy>4</Anisotropy><LightmapQuality>1"
                        "</LightmapQuality></Memory>"
                        "<Memory size='&lt;300'><Anisotropy>2</Anisotropy></Memory>"
                        "<Memory size='300'><TextureQuality>0</TextureQuality></Memory>"
                        "<Memory size='&lt;200'><VSync/></Memory>"
                        "<Memory><HDR>1</HDR></Memory><Memory size='abc'><HDR>1</HDR></Memory>"
                        "<Memory size='&lt;'><HDR>1</HDR></Memory>")),
     adapter(), "profile 0 by ids: 800x600@75 vsync 0 hdr 0 aa 0 aniso 2 texture 1 lightmap 1"},
    {"no memory reported: no memory element applies", memoryProfile("&lt;300"), adapter("memory='0'"),
     kPlainProfile0},
    {"a size of '<' N: up to N times 1.1f in extended precision", memoryProfile("&lt;100000000"),
     adapter("memory='110000002'"), kAnisotropy2},
    {"a size of '<' N: above N times 1.1f", memoryProfile("&lt;100000000"), adapter("memory='110000003'"),
     kPlainProfile0},
    {"a size N: from N times 0.9f in extended precision", memoryProfile("4000000000"),
     adapter("memory='3599999905'"), kAnisotropy2},
    {"a size N: below N times 0.9f", memoryProfile("4000000000"), adapter("memory='3599999904'"),
     kPlainProfile0},
    {"a size N: memory rounded to single precision up to N times 1.1f in single precision",
     memoryProfile("4000000000"), adapter("memory='4400000256'"), kAnisotropy2},
    {"a size N: memory whose single-precision value is above", memoryProfile("4000000000"),
     adapter("memory='4400000257'"), kPlainProfile0},
    {"antialiasing is limited by the levels without full HDR",
     profiles(idProfile("<Antialiasing>4</Antialiasing>")), adapter(),
     "profile 0 by ids: 800x600@75 vsync 0 hdr 0 aa 3 aniso 0 texture 1 lightmap 2"},
    {"antialiasing is limited by the levels with full HDR",
     profiles(idProfile("<HDR>1</HDR><Antialiasing>4</Antialiasing>")), adapter(),
     "profile 0 by ids: 800x600@75 vsync 0 hdr 2 aa 1 aniso 0 texture 1 lightmap 2"},
    {"a memory element's antialiasing limit follows its own HDR",
     profiles(idProfile("<HDR>1</HDR><Memory size='256'><HDR>0</HDR><Antialiasing>4"
                        "</Antialiasing></Memory>")),
     adapter(), "profile 0 by ids: 800x600@75 vsync 0 hdr 1 aa 3 aniso 0 texture 1 lightmap 2"},
    {"a memory element's antialiasing limit follows the profile's HDR",
     profiles(idProfile("<HDR>1</HDR><Memory size='256'><Antialiasing>4</Antialiasing></Memory>")), adapter(),
     "profile 0 by ids: 800x600@75 vsync 0 hdr 2 aa 1 aniso 0 texture 1 lightmap 2"},
    {"texture, lightmap and anisotropy limits",
     profiles(idProfile("<TextureQuality>5</TextureQuality><LightmapQuality>7</LightmapQuality>"
                        "<Anisotropy>16</Anisotropy>")),
     adapter(), "profile 0 by ids: 800x600@75 vsync 0 hdr 0 aa 0 aniso 8 texture 1 lightmap 2"},
    {"no profile fits", profiles("<P><Vendor>1</Vendor><Model>191</Model></P>"), adapter(), kFallback},
    {"no profiles file", "", adapter(), kFallback},
    {"a malformed profiles file", "<Profiles><P>", adapter(), kFallback},
    {"a profiles file without a root element", "<?xml version=\"1.0\"?>\n", adapter(), kFallback},
};

// Takes each row through real files: both are written, the adapter is read back, detectSettings()
// fills the settings and outcome() turns the result into text.
TEST(HardwareProfiles, ChoosesTheProfileAndItsSettings) {
    ScratchFolder folder;
    for (const Row& row : kRows) {
        // Names the row in a failure message, as all rows fail on the same line.
        SCOPED_TRACE(row.name);
        const std::wstring profilesPath = folder.root() + L"\\profiles.xml";
        // The folder serves all rows, so without this the row "no profiles file" would read the
        // file of the row before it. On the first row there is nothing to delete, and the result
        // is ignored.
        DeleteFileW(profilesPath.c_str());
        // An empty text means no file, so a row cannot ask for a file of zero bytes.
        if (!row.profiles.empty())
            folder.writeFile(L"profiles.xml", row.profiles);
        AdapterRecord facts = readAdapterFile(folder.writeFile(L"adapter.xml", row.adapter));
        // Set directly, so that outer spaces, tabs and line breaks do not pass through the XML
        // reader. This has to come before the stored description is made from the facts.
        if (row.description)
            facts.description = row.description;
        CRecordedRendererDesc stored(facts);
        // Starts far from the lowest settings, so that every field must be set.
        RendererSettings settings{
            1, 1, 99, true, HdrMode::Full, 9, 9, TextureQuality::High, LightmapQuality::High};
        // Both results count: the returned choice names the profile, and the settings must be
        // filled even when no profile fits.
        const std::optional<ProfileChoice> choice = detectSettings(profilesPath, stored, settings);
        // An EXPECT lets the remaining rows run after a failure.
        EXPECT_EQ(outcome(choice, settings), row.expected);
    }
}

}  // namespace
