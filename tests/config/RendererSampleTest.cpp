// The sample renderer library as the settings utility meets it: loaded by full path, called
// through raw slot tables from C (RendererSlots.c), with its fallback source read directly.

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <windows.h>
#include <gtest/gtest.h>

#include "RendererSlots.h"
#include "foundation/Paths.h"
#include "samples/RendererD3D/DisplaySettingsAdapter.h"

namespace {

// Wine's ntdll exports this function and the one in Windows does not. The module is loaded in
// every process, so its handle can be used without loading it.
bool runsUnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

// Set by the run on a screen without OpenGL (CMakeLists.txt), where Wine has no Direct3D 9
// adapter.
bool direct3D9Missing() { return GetEnvironmentVariableW(L"RENDERER_WITHOUT_DIRECT3D9", nullptr, 0) > 0; }

// Size of the primary screen in pixels, as a pair that compares directly with the entries of
// sizesOf.
std::pair<DWORD, DWORD> screenSize() {
    return {static_cast<DWORD>(GetSystemMetrics(SM_CXSCREEN)),
            static_cast<DWORD>(GetSystemMetrics(SM_CYSCREEN))};
}

// The count covers all sizes reported but the array holds only the first REPORT_MAX_SIZES, so the
// loop takes the smaller: a count of 300 gives 256 entries.
std::vector<std::pair<DWORD, DWORD>> sizesOf(const RendererReport& report) {
    std::vector<std::pair<DWORD, DWORD>> sizes;
    for (unsigned i = 0; i < std::min<unsigned>(report.sizeCount, REPORT_MAX_SIZES); ++i)
        sizes.emplace_back(report.sizes[i].width, report.sizes[i].height);
    return sizes;
}

// Takes a copy because it sorts. After sorting, equal items are neighbours, so {60, 75, 60}
// becomes {60, 60, 75} and the pair of 60s is found.
template <class T>
bool allDistinct(std::vector<T> items) {
    std::sort(items.begin(), items.end());
    return std::adjacent_find(items.begin(), items.end()) == items.end();
}

// "1280x1024@0,60 800x600@75": what the library listed, for the test's record.
std::string modesText(const RendererReport& report) {
    std::ostringstream text;
    for (unsigned i = 0; i < std::min<unsigned>(report.sizeCount, REPORT_MAX_SIZES); ++i) {
        const ReportedSize& size = report.sizes[i];
        text << (i > 0 ? " " : "") << size.width << 'x' << size.height << '@';
        for (unsigned r = 0; r < std::min<unsigned>(size.rateCount, REPORT_MAX_RATES); ++r)
            text << (r > 0 ? "," : "") << size.rates[r];
    }
    return text.str();
}

// Each test gets a report of its own from a full load, query and unload of the library, so no test
// depends on what another one did.
class SampleRenderer : public ::testing::Test {
protected:
    void SetUp() override {
        // On the heap because the report is large: 256 sizes of 140 bytes each come to about 35
        // KB.
        report_ = std::make_unique<RendererReport>();
        const std::wstring library = getModuleFolder() + L"\\RendererD3D.dll";
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can read the
        // report without checking the outcome again.
        ASSERT_EQ(describeRenderer(library.c_str(), report_.get()), RENDERER_DESCRIBED);
    }
    std::unique_ptr<RendererReport> report_;
};

TEST_F(SampleRenderer, DescribesTheAdapter) {
    const RendererReport& report = *report_;
    // The recorded properties check nothing. They go into the test's result file, so that the
    // adapter behind a result can be seen later.
    RecordProperty("vendor", std::to_string(report.vendorId));
    RecordProperty("device", std::to_string(report.deviceId));
    RecordProperty("description", report.description);
    RecordProperty("modes", modesText(report));
    RecordProperty("videoMemoryMegabytes", std::to_string(report.videoMemory));
    RecordProperty("fullHdr", report.fullHdr ? "yes" : "no");
    RecordProperty("antialiasingLevels", std::to_string(report.antialiasingLevels));
    RecordProperty("antialiasingLevelsFullHdr", std::to_string(report.antialiasingLevelsFullHdr));
    RecordProperty("maxAnisotropy", std::to_string(report.maxAnisotropy));

    // The text is required under Wine only; elsewhere an empty description is accepted and just
    // recorded.
    if (runsUnderWine()) {
        EXPECT_STRNE(report.description, "");
    }
    EXPECT_GE(report.maxAnisotropy, 1u);
    // Level 0 (no multisampling) always counts; 16 samples (level 4) is the highest offered.
    EXPECT_GE(report.antialiasingLevels, 1u);
    EXPECT_LE(report.antialiasingLevels, 5u);
    EXPECT_GE(report.antialiasingLevelsFullHdr, 1u);
    // Without full HDR support only level 0 may be counted, which makes the answer exactly 1
    // together with the check above.
    EXPECT_LE(report.antialiasingLevelsFullHdr, report.fullHdr ? 5u : 1u);
}

TEST_F(SampleRenderer, ListsEachSizeOnceWithItsRatesIncludingTheScreensOwn) {
    const std::vector<std::pair<DWORD, DWORD>> sizes = sizesOf(*report_);
    // Fatal, since the checks below say nothing about an empty list.
    ASSERT_FALSE(sizes.empty());
    EXPECT_TRUE(allDistinct(sizes)) << modesText(*report_);
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), screenSize()), sizes.end()) << modesText(*report_);
    // sizesOf never returns more than REPORT_MAX_SIZES entries and keeps their order, so the index
    // is also valid for the report's own array.
    for (unsigned i = 0; i < sizes.size(); ++i) {
        const ReportedSize& size = report_->sizes[i];
        ASSERT_GE(size.rateCount, 1u) << size.width << 'x' << size.height;
        // The rate count can exceed the array as well, so the range ends at the last rate kept.
        const unsigned kept = std::min<unsigned>(size.rateCount, REPORT_MAX_RATES);
        EXPECT_TRUE(allDistinct(std::vector<DWORD>(size.rates, size.rates + kept))) << modesText(*report_);
    }
    // The rates of 0 x 0 were asked for too, and a size that is not listed must yield none.
    EXPECT_EQ(report_->ratesOfMissingSize, 0u);
}

// In stop mode the callback counts every call it gets. Exactly 1 means that the library reported a
// size and ended there; 0 would mean that it reported nothing at all.
TEST_F(SampleRenderer, StopsAnEnumerationWhoseCallbackAnswersTrue) { EXPECT_EQ(report_->sizesUntilStop, 1u); }

// The callbacks and the safe string are lent for one call: never cast to another interface,
// never destroyed by the library.
TEST_F(SampleRenderer, LeavesTheLentObjectsAlone) {
    EXPECT_EQ(report_->wrongCasts, 0u);
    EXPECT_EQ(report_->callbackDestructions, 0u);
}

// Only a device tells the video memory, so a report with memory came from Direct3D 9.
TEST_F(SampleRenderer, TakesTheDirect3D9PathWhereItWorks) {
    // This test and the next use opposite conditions, so in any run one of them checks and the
    // other is skipped.
    if (direct3D9Missing())
        GTEST_SKIP() << "this run has no Direct3D 9";
    EXPECT_GT(report_->videoMemory, 0u);
}

TEST_F(SampleRenderer, AnswersFromTheDisplaySettingsWhereDirect3D9IsMissing) {
    if (!direct3D9Missing())
        GTEST_SKIP() << "Direct3D 9 works here: the run without OpenGL checks this";
    // Reads the fallback source in this process and expects the library to have answered with the
    // same facts.
    AdapterFacts facts;
    readDisplaySettingsAdapter(facts);
    std::vector<std::pair<DWORD, DWORD>> sizes;
    for (const DisplayMode& mode : facts.modes) {
        const std::pair<DWORD, DWORD> size(mode.width, mode.height);
        // Keeps the first occurrence of each size in source order. The comparison with the
        // library's list below depends on order, so a set would not do.
        if (std::find(sizes.begin(), sizes.end(), size) == sizes.end())
            sizes.push_back(size);
    }
    EXPECT_EQ(report_->vendorId, facts.vendorId);
    EXPECT_EQ(report_->deviceId, facts.deviceId);
    EXPECT_EQ(report_->description, facts.description);
    EXPECT_EQ(sizesOf(*report_), sizes);
    EXPECT_EQ(report_->videoMemory, 0u);
    EXPECT_FALSE(report_->fullHdr);
    EXPECT_EQ(report_->antialiasingLevels, 1u);
    EXPECT_EQ(report_->antialiasingLevelsFullHdr, 1u);
    EXPECT_EQ(report_->maxAnisotropy, 1u);
}

// The source for systems without Direct3D 9, read directly: it must still list the screen.
TEST(DisplaySettingsAdapter, ReadsThePrimaryDisplayAndClaimsNothingItCannotTell) {
    AdapterFacts facts;
    // A value the call has to overwrite, so the check for 1 below cannot pass on something the
    // struct held before.
    facts.maxAnisotropy = 7;
    readDisplaySettingsAdapter(facts);
    const auto isScreen = [](const DisplayMode& mode) {
        return std::make_pair(mode.width, mode.height) == screenSize();
    };
    EXPECT_TRUE(std::any_of(facts.modes.begin(), facts.modes.end(), isScreen));
    if (runsUnderWine()) {
        EXPECT_FALSE(facts.description.empty());
    }
    EXPECT_EQ(facts.videoMemoryMegabytes, 0u);
    EXPECT_FALSE(facts.fullHdr);
    EXPECT_EQ(facts.antialiasingLevels, 1u);
    EXPECT_EQ(facts.antialiasingLevelsFullHdr, 1u);
    EXPECT_EQ(facts.maxAnisotropy, 1u);
}

struct PciIdCase {
    const char* name;
    const wchar_t* deviceId;
    DWORD vendor;
    DWORD device;
};

// GoogleTest finds this by argument type and prints the case's name where it would otherwise dump
// the bytes of the struct.
void PrintTo(const PciIdCase& c, std::ostream* out) { *out << c.name; }

class PciIds : public ::testing::TestWithParam<PciIdCase> {};

TEST_P(PciIds, AreTheHexNumbersAfterTheirMarkers) {
    // Both start at 1, which no case expects, so the cases that expect 0 prove that the function
    // writes its results even when a marker is missing.
    DWORD vendor = 1;
    DWORD device = 1;
    parsePciIds(GetParam().deviceId, vendor, device);
    EXPECT_EQ(vendor, GetParam().vendor);
    EXPECT_EQ(device, GetParam().device);
}

// Reading stops at the first character that is not a hex digit: "VEN_&" and "VEN_XYZ" both give
// vendor 0, while the device after them is still read, "0412" as 0x412. Text without the markers
// gives 0 for both.
const PciIdCase kPciIds[] = {
    {"Full", L"PCI\\VEN_10DE&DEV_06CD&SUBSYS_00000000&REV_A3", 0x10de, 0x6cd},
    {"LowerCaseDigits", L"PCI\\VEN_1002&DEV_68b8", 0x1002, 0x68b8},
    {"EmptyVendor", L"PCI\\VEN_&DEV_0412", 0, 0x412},
    {"VendorNotHex", L"PCI\\VEN_XYZ&DEV_0412", 0, 0x412},
    {"NotPci", L"ROOT\\BASICDISPLAY", 0, 0},
    {"Empty", L"", 0, 0},
};

// GoogleTest builds the test names from this result, so each case name has to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(DisplaySettingsAdapter, PciIds, ::testing::ValuesIn(kPciIds),
                         [](const ::testing::TestParamInfo<PciIdCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
