// The sample renderer's description over facts made here: which sizes and rates it lists, in
// which order, and that a callback answering true ends the enumeration.

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Implements.h"
#include "samples/RendererD3D/CRendererDesc.h"

namespace {

using Size = std::pair<DWORD, DWORD>;

// Keeps everything reported, so that the description's own filtering shows; answers true
// after `stopAfter` calls.
class SizeList final : public Implements<SizeList, renderer::IResolutionEnum> {
public:
    // The default 0 never stops an enumeration, because the count compared with it is at least 1
    // once an entry is added.
    explicit SizeList(std::size_t stopAfter = 0) : stopAfter_(stopAfter) {}
    void* cast(unsigned int) override { return nullptr; }
    bool onResolution(DWORD width, DWORD height) override {
        sizes.emplace_back(width, height);
        // Compared after adding, so the entry that ends the enumeration is kept too: with
        // `stopAfter` 2 the list ends up holding two sizes.
        return sizes.size() == stopAfter_;
    }
    std::vector<Size> sizes;

private:
    std::size_t stopAfter_;
};

class RateList final : public Implements<RateList, renderer::IRefreshRateEnum> {
public:
    explicit RateList(std::size_t stopAfter = 0) : stopAfter_(stopAfter) {}
    void* cast(unsigned int) override { return nullptr; }
    bool onRefreshRate(DWORD rate) override {
        rates.push_back(rate);
        return rates.size() == stopAfter_;
    }
    std::vector<DWORD> rates;

private:
    std::size_t stopAfter_;
};

class RendererDesc : public ::testing::Test {
protected:
    static AdapterFacts modes(std::vector<DisplayMode> list) {
        AdapterFacts facts;
        facts.modes = std::move(list);
        return facts;
    }
    // Asks the shared description for one size's rates with a list that never stops it.
    std::vector<DWORD> ratesOf(DWORD width, DWORD height) {
        RateList list;
        desc_.enumRefreshRates(&list, width, height);
        return list.rates;
    }
    // The modes are mixed on purpose: 1024x768 at 60 appears twice, the rates of a size are not
    // adjacent, and two modes carry rate 0. Sorting, or dropping only neighbouring duplicates,
    // would give other lists than the tests expect.
    CRendererDesc desc_{modes(
        {{1024, 768, 60}, {800, 600, 60}, {1024, 768, 75}, {1024, 768, 60}, {640, 480, 0}, {800, 600, 0}})};
};

TEST_F(RendererDesc, ListsEachSizeOnceInFirstReportOrder) {
    SizeList list;
    desc_.enumResolutions(&list);
    EXPECT_EQ(list.sizes, (std::vector<Size>{{1024, 768}, {800, 600}, {640, 480}}));
}

TEST_F(RendererDesc, ListsEachRateOfASizeOnceInReportOrderWithTheDefaultRate) {
    EXPECT_EQ(ratesOf(1024, 768), (std::vector<DWORD>{60, 75}));
    // The 0 stays behind the 60 as reported; it is neither dropped nor sorted to the front.
    EXPECT_EQ(ratesOf(800, 600), (std::vector<DWORD>{60, 0}));
    EXPECT_EQ(ratesOf(640, 480), (std::vector<DWORD>{0}));
    // Width and height swapped match no mode, so nothing may be reported.
    EXPECT_TRUE(ratesOf(768, 1024).empty());
}

TEST_F(RendererDesc, EndsAnEnumerationWhenTheCallbackAnswersTrue) {
    // Both limits lie below what is available, two of three sizes and one of two rates, so an
    // ignored answer would show as an extra entry.
    SizeList sizes(2);
    desc_.enumResolutions(&sizes);
    EXPECT_EQ(sizes.sizes, (std::vector<Size>{{1024, 768}, {800, 600}}));
    RateList rates(1);
    desc_.enumRefreshRates(&rates, 1024, 768);
    EXPECT_EQ(rates.rates, (std::vector<DWORD>{60}));
}

TEST_F(RendererDesc, AnswersTheAntialiasingLevelsOfTheAskedBackBuffer) {
    // The two level counts differ, so an answer taken from the wrong one fails.
    AdapterFacts facts;
    facts.antialiasingLevels = 4;
    facts.antialiasingLevelsFullHdr = 2;
    CRendererDesc desc(facts);
    EXPECT_EQ(desc.getAntialiasingLevels(false), 4u);
    EXPECT_EQ(desc.getAntialiasingLevels(true), 2u);
}

}  // namespace
