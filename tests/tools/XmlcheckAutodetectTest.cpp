// xmlcheck autodetect: the profile table against adapters described in files, end to end.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "foundation/Paths.h"
#include "support/ProcessRun.h"
#include "support/ScratchFolder.h"

namespace {

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// Takes the arguments as they stand on the command line, so a test can also pass a wrong number of
// them. The program is expected in the same folder as the test module.
ProcessResult autodetect(const std::wstring& arguments) {
    return runProcess(L"\"" + combinePath(getModuleFolder(), L"xmlcheck.exe") + L"\" autodetect " +
                      arguments);
}

// Quotes both paths, so that a space in one does not split it into two arguments.
ProcessResult autodetect(const std::wstring& profiles, const std::wstring& adapter) {
    return autodetect(L"\"" + profiles + L"\" \"" + adapter + L"\"");
}

// The sample table and adapters, copied beside bin/ by the build.
std::filesystem::path sampleData() {
    // The folder lies next to the module's own folder, not inside it, hence the step to the
    // parent.
    return std::filesystem::path(getModuleFolder()).parent_path() / "sample-data";
}

// Goes through the adapter files that are really there, not through the table, so a new sample
// fails here until its result is added below. The final count catches the opposite case, an entry
// whose file is gone.
TEST(XmlcheckAutodetect, EachSampleAdapterGetsItsProfile) {
    // The results are compared as whole strings, so the order of the keys and the absence of
    // spaces are part of what is tested.
    const std::map<std::string, std::string> expected = {
        {"wine.xml",
         "{\"profile\":0,\"by\":\"ids\",\"width\":1280,\"height\":1024,\"refreshRate\":0,"
         "\"vsync\":true,\"hdrMode\":2,\"antialiasing\":1,\"anisotropy\":16,"
         "\"textureQuality\":0,\"lightmapQuality\":0}"},
        {"vendor4318-dx9.xml",
         "{\"profile\":3,\"by\":\"description\",\"width\":1024,\"height\":768,\"refreshRate\":75,"
         "\"vsync\":false,\"hdrMode\":1,\"antialiasing\":0,\"anisotropy\":2,"
         "\"textureQuality\":1,\"lightmapQuality\":1}"},
        {"vendor4098-dx10.xml",
         "{\"profile\":5,\"by\":\"ids\",\"width\":1024,\"height\":768,\"refreshRate\":85,"
         "\"vsync\":false,\"hdrMode\":2,\"antialiasing\":1,\"anisotropy\":8,"
         "\"textureQuality\":0,\"lightmapQuality\":0}"},
        {"vendor32902-gma950.xml",
         "{\"profile\":9,\"by\":\"description\",\"width\":800,\"height\":600,\"refreshRate\":60,"
         "\"vsync\":false,\"hdrMode\":0,\"antialiasing\":0,\"anisotropy\":0,"
         "\"textureQuality\":1,\"lightmapQuality\":2}"},
        {"unknown-little-memory.xml",
         "{\"profile\":10,\"by\":\"description\",\"width\":800,\"height\":600,\"refreshRate\":75,"
         "\"vsync\":false,\"hdrMode\":1,\"antialiasing\":0,\"anisotropy\":0,"
         "\"textureQuality\":1,\"lightmapQuality\":2}"},
    };
    const std::wstring profiles = (sampleData() / "profiles.xml").wstring();
    std::size_t tried = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sampleData() / "adapters")) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const auto found = expected.find(name);
        // Has to be an ASSERT: it leaves the test before found->second is read through the end
        // iterator.
        ASSERT_NE(found, expected.end()) << "a sample adapter without its expected profile";
        const ProcessResult result = autodetect(profiles, entry.path().wstring());
        EXPECT_EQ(result.exitCode, 0u) << result.out;
        EXPECT_EQ(result.out, found->second + "\r\n");
        ++tried;
    }
    EXPECT_EQ(tried, expected.size()) << "an expected sample adapter is missing";
}

// Profile 0 matches the description "x" and comes first, yet the answer must be profile 1, chosen
// by "ids". The models are hexadecimal without a prefix, so 06CD matches the device 0x6cd.
TEST(XmlcheckAutodetect, ChoosesAsTheSettingsUtilityDoes) {
    ScratchFolder folder;
    // Identifiers win over the pattern before them; the memory of 4400000256 rounds to the
    // single-precision bound of the size 4000000000.
    const std::wstring profiles = folder.writeFile(
        L"profiles.xml", std::string(kDeclaration) +
                             "<Profiles><P><Search>x</Search></P>"
                             "<P><Vendor>4318</Vendor><Model>0191,06CD</Model><VSync/>"
                             "<Memory size='4000000000'><Anisotropy>16</Anisotropy></Memory></P></Profiles>");
    // Floats between 2^32 and 2^33 are 512 apart, so 4400000256 lies exactly halfway between
    // 4400000000 and 4400000512 and rounds to the even neighbour, 4400000000, which is 4000000000
    // plus ten percent. One byte more would round up.
    const std::wstring adapter = folder.writeFile(
        L"adapter.xml", std::string(kDeclaration) +
                            "<Adapter vendor='4318' device='0x6cd' memory='4400000256' maxAnisotropy='8'>"
                            "<Description>x</Description>"
                            "<Mode width='800' height='600'><Rate>60</Rate><Rate>75</Rate></Mode></Adapter>");
    const ProcessResult result = autodetect(profiles, adapter);
    EXPECT_EQ(result.exitCode, 0u);
    // The anisotropy of 8 shows two things: the Memory entry was applied, and its 16 was lowered
    // to the adapter's maximum. Of the rates 60 and 75 the higher one is taken.
    EXPECT_EQ(result.out,
              "{\"profile\":1,\"by\":\"ids\",\"width\":800,\"height\":600,\"refreshRate\":75,"
              "\"vsync\":true,\"hdrMode\":0,\"antialiasing\":0,\"anisotropy\":8,"
              "\"textureQuality\":1,\"lightmapQuality\":2}\r\n");

    // A missing profile table is no error: the exit code stays 0, profile and by are null, and the
    // size and refresh rate still come from the adapter.
    const ProcessResult missing = autodetect(folder.root() + L"\\missing.xml", adapter);
    EXPECT_EQ(missing.exitCode, 0u);
    EXPECT_EQ(missing.out,
              "{\"profile\":null,\"by\":null,\"width\":800,\"height\":600,\"refreshRate\":75,"
              "\"vsync\":false,\"hdrMode\":1,\"antialiasing\":0,\"anisotropy\":0,"
              "\"textureQuality\":1,\"lightmapQuality\":2}\r\n");
}

// Exit code 1 stands for input that cannot be read and 2 for a wrong number of arguments, here one
// and then three instead of two. The G in 0x10DG is no hexadecimal digit, and the message quotes
// the whole value.
TEST(XmlcheckAutodetect, MalformedAdapterAndWrongArguments) {
    ScratchFolder folder;
    const std::wstring profiles = folder.writeFile(L"profiles.xml", "<Profiles/>");
    const std::wstring adapter = folder.writeFile(L"adapter.xml", "<Adapter vendor='0x10DG'/>");
    const ProcessResult result = autodetect(profiles, adapter);
    EXPECT_EQ(result.exitCode, 1u);
    EXPECT_EQ(result.out, "error: adapter file: vendor is not a number in range: \"0x10DG\"\r\n");
    EXPECT_EQ(autodetect(L"\"" + profiles + L"\"").exitCode, 2u);
    EXPECT_EQ(autodetect(L"a b c").exitCode, 2u);
}

}  // namespace
