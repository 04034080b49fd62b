// Adapters described in files: what the renderer description answers, and the files refused.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "config/DisplayModes.h"
#include "foundation/CSafeString.h"
#include "support/ScratchFolder.h"
#include "tools/xmlcheck/AdapterFile.h"

namespace {

class AdapterFile : public testing::Test {
protected:
    // Puts a UTF-8 declaration before the bytes, so non-ASCII characters in the tests below are
    // written as UTF-8 sequences. The file name is the same for each call; the record is returned
    // by value.
    AdapterRecord read(const std::string& bytes) {
        return readAdapterFile(
            folder_.writeFile(L"adapter.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + bytes));
    }

    ScratchFolder folder_;
};

// The description must come back as single bytes: the UTF-8 pair C3 A9 becomes E9, &#xFF; becomes
// FF and &#1; becomes 01, nine bytes in all.
TEST_F(AdapterFile, AnswersEveryCallFromTheFile) {
    CRecordedRendererDesc adapter(
        read("<Adapter vendor='0x10dE' device='1741' memory='5000000000' fullHdr='1' levels='3' "
             "levelsFullHdr='2' maxAnisotropy='16'>"
             "<Description>Caf\xC3\xA9&#xFF;&#1; 3D</Description>"
             "<Mode width='1024' height='768'><Rate>60</Rate><Rate>0</Rate><Rate>85</Rate></Mode>"
             "<Mode width='640' height='480'><Rate>60</Rate></Mode>"
             "<Mode width='1024' height='768'><Rate>60</Rate><Rate>75</Rate></Mode>"
             "<Mode width='800' height='600'/>"
             "</Adapter>"));
    // The file gives the vendor as 0x10dE, so hexadecimal with digits of mixed case is read:
    // 0x10DE is 4318. The memory of 5000000000 does not fit in 32 bits and must arrive uncut.
    EXPECT_EQ(adapter.getVendorId(), 4318u);
    EXPECT_EQ(adapter.getDeviceId(), 1741u);
    EXPECT_EQ(adapter.getVideoMemory(), 5000000000ull);
    EXPECT_TRUE(adapter.supportsFullHdr());
    EXPECT_EQ(adapter.getAntialiasingLevels(false), 3u);
    EXPECT_EQ(adapter.getAntialiasingLevels(true), 2u);
    EXPECT_EQ(adapter.getMaxAnisotropy(), 16u);

    std::string description;
    CSafeString out(description);
    adapter.getDescription(&out);
    EXPECT_EQ(description, std::string("Caf\xE9\xFF\x01 3D", 9));

    // Through the settings utility's own lists: sizes in file order, rates of every mode of a
    // size in file order.
    Resolutions sizes;
    fillResolutions(adapter, sizes);
    // 640x480 is left out as too small, while the repeated 1024x768 stays in the list twice.
    EXPECT_EQ(sizes, (Resolutions{{1024, 768}, {1024, 768}, {800, 600}}));
    std::vector<std::uint32_t> rates;
    fillRefreshRates(adapter, 1024, 768, rates);
    // The two 1024x768 modes together give 60, 0, 85, 60, 75; dropping the 0 and the second 60
    // leaves 60, 85, 75.
    EXPECT_EQ(rates, (std::vector<std::uint32_t>{60, 85, 75}));
    // The vector still holds the three rates of the call before, so an empty result shows that the
    // old content is replaced, not extended.
    fillRefreshRates(adapter, 800, 600, rates);
    EXPECT_TRUE(rates.empty());
}

// A mode without width and height counts as 0x0, which is why its rate of 50 is found by asking
// for that size. The description starts as "old" to show that getDescription overwrites it even
// when the file has none.
TEST_F(AdapterFile, MissingPartsCountAsZero) {
    CRecordedRendererDesc adapter(read("<Adapter><Mode><Rate>50</Rate></Mode></Adapter>"));
    EXPECT_EQ(adapter.getVendorId(), 0u);
    EXPECT_EQ(adapter.getDeviceId(), 0u);
    EXPECT_EQ(adapter.getVideoMemory(), 0u);
    EXPECT_FALSE(adapter.supportsFullHdr());
    EXPECT_EQ(adapter.getAntialiasingLevels(true), 0u);
    EXPECT_EQ(adapter.getMaxAnisotropy(), 0u);
    std::string description = "old";
    CSafeString out(description);
    adapter.getDescription(&out);
    EXPECT_EQ(description, "");
    std::vector<std::uint32_t> rates;
    fillRefreshRates(adapter, 0, 0, rates);
    EXPECT_EQ(rates, std::vector<std::uint32_t>{50});
}

TEST_F(AdapterFile, RefusesWhatItCannotTakeExactly) {
    // Besides text that is no number, this covers the edges: 4294967296 is one more than 32 bits
    // hold and 18446744073709551616 one more than 64 bits hold. Hexadecimal is refused for the
    // memory, though vendor and device accept it. The bytes C4 80 are the character U+0100, the
    // first that does not fit in one byte of the description.
    const char* const malformed[] = {
        "<Adapters/>",
        "<Adapter vendor='12x'/>",
        "<Adapter vendor=' 12'/>",
        "<Adapter vendor='-1'/>",
        "<Adapter vendor=''/>",
        "<Adapter device='0x'/>",
        "<Adapter device='4294967296'/>",
        "<Adapter memory='0x10'/>",
        "<Adapter memory='18446744073709551616'/>",
        "<Adapter fullHdr='2'/>",
        "<Adapter levels='1.5'/>",
        "<Adapter><Description>\xC4\x80</Description></Adapter>",
        "<Adapter><Mode width='800' height='600'><Rate>sixty</Rate></Mode></Adapter>",
        "<Adapter><Mode width='800' height='600'><Rate/></Mode></Adapter>",
        "<Adapter>",
    };
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        EXPECT_THROW(read(text), std::runtime_error);
    }
    EXPECT_THROW(readAdapterFile(folder_.root() + L"\\missing.xml"), std::runtime_error);
}

// The largest accepted values, each one below the overflow refused in the test above. The prefix
// of a hexadecimal number may also be written 0X.
TEST_F(AdapterFile, NumbersAtTheirLimits) {
    const AdapterRecord facts = read(
        "<Adapter vendor='4294967295' device='0XFFFFFFFF' memory='18446744073709551615' "
        "fullHdr='0'/>");
    EXPECT_EQ(facts.vendor, 0xFFFFFFFFu);
    EXPECT_EQ(facts.device, 0xFFFFFFFFu);
    EXPECT_EQ(facts.memory, 0xFFFFFFFFFFFFFFFFull);
    EXPECT_FALSE(facts.fullHdr);
}

}  // namespace
