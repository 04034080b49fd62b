// The test renderer library itself, called through the renderer interfaces: it must describe
// exactly the adapter its settings name and catch callback objects that break their contract,
// or the tests that rely on it prove nothing.

#include <string>
#include <utility>
#include <vector>

#include <windows.h>
#include <gtest/gtest.h>

#include "ModelGame.h"
#include "config/IRendererFactory.h"
#include "foundation/CSafeString.h"

namespace {

// A callback that keeps everything reported, and answers as `castAnswers` and `result` say.
template <class Interface>
class Recorder : public Interface {
public:
    // `ownId` is the interface's own type id. The other two arguments let a test break the
    // contract on purpose, in the cast or in the returned value.
    Recorder(unsigned int ownId, bool castAnswers, bool result)
        : ownId_(ownId), castAnswers_(castAnswers), result_(result) {}
    // With `castAnswers` the object is returned for its own id and null for others. Without it the
    // answers are swapped: null for its own id, the object for others.
    void* cast(unsigned int typeId) override { return (typeId == ownId_) == castAnswers_ ? this : nullptr; }
    // Frees nothing, because the recorders are local variables of the tests and end with their
    // scope.
    void* deletingDestructor(unsigned int) override { return this; }

    // Kept in the order reported, duplicates included. A size fills both numbers, a rate only the
    // first.
    std::vector<std::pair<DWORD, DWORD>> reported;

protected:
    unsigned int ownId_;
    bool castAnswers_;
    bool result_;
};

class SizeRecorder final : public Recorder<renderer::IResolutionEnum> {
public:
    // The defaults keep the contract: a correct cast and a false result.
    explicit SizeRecorder(bool castAnswers = true, bool result = false)
        : Recorder(renderer::TYPEID_IResolutionEnum, castAnswers, result) {}
    bool onResolution(DWORD width, DWORD height) override {
        reported.emplace_back(width, height);
        return result_;
    }
};

class RateRecorder final : public Recorder<renderer::IRefreshRateEnum> {
public:
    explicit RateRecorder(bool castAnswers = true, bool result = false)
        : Recorder(renderer::TYPEID_IRefreshRateEnum, castAnswers, result) {}
    bool onRefreshRate(DWORD rate) override {
        // The zero fills the unused half of the pair, so rates can be compared through the same
        // sizes() helper.
        reported.emplace_back(rate, 0);
        return result_;
    }
};

// The game folder's RendererD3D.dll (the test renderer library) loaded into this process, with
// its factory and description.
class LoadedRenderer {
public:
    explicit LoadedRenderer(const ModelGame& game)
        : library_(LoadLibraryW((game.programFolder() + L"\\RendererD3D.dll").c_str())) {
        // The exported name carries the 32-bit __stdcall decoration: a leading underscore and,
        // after the @, the bytes of arguments, here none.
        const auto createFactory = reinterpret_cast<CreateRendererFactory>(
            reinterpret_cast<void*>(GetProcAddress(library_, "_createFactory@0")));
        factory_ = createFactory();
        desc = factory_->createRendererDesc();
    }
    // The description and the factory run code of the library, so both are released before it is
    // unloaded.
    ~LoadedRenderer() {
        desc->release();
        factory_->release();
        FreeLibrary(library_);
    }

    // Owned by this object and released in its destructor. A test must not release it or use it
    // afterwards.
    renderer::IRendererDesc* desc;

private:
    HMODULE library_;
    IRendererFactory* factory_;
};

// Gives a braced list of pairs the vector type that the comparisons in EXPECT_EQ need.
std::vector<std::pair<DWORD, DWORD>> sizes(std::initializer_list<std::pair<DWORD, DWORD>> list) {
    return list;
}

TEST(TestRenderer, DescribesTheAdapterItsSettingsName) {
    ModelGame game;
    // The doubled backslashes reach the library as its own escapes: \xe9 and \x7f become single
    // bytes, two backslashes become one, and \xzz stays as written because zz is not hexadecimal.
    // The video memory is above 4294967295, so it is lost if it passes through 32 bits.
    game.configureRenderer(
        "vendor=4098\ndevice=29001\ndescription=Radeon\\xe9 \\\\ X\\x7f\\xzz\n"
        "sizes=640x480,1024x768,1024x768,800x600\nrates=75,0,75\nrates.800x600=\n"
        "videoMemory=5000000000\nfullHdr=0\nlevels=4\nlevelsFullHdr=1\nmaxAnisotropy=8");
    LoadedRenderer renderer(game);

    EXPECT_EQ(renderer.desc->getVendorId(), 4098u);
    EXPECT_EQ(renderer.desc->getDeviceId(), 29001u);
    std::string description;
    // A wrapper over the string: what the library assigns through it appears in `description`.
    CSafeString out(description);
    renderer.desc->getDescription(&out);
    EXPECT_EQ(description, "Radeon\xe9 \\ X\x7f\\xzz");
    EXPECT_EQ(renderer.desc->getVideoMemory(), 5000000000ull);
    EXPECT_FALSE(renderer.desc->supportsFullHdr());
    EXPECT_EQ(renderer.desc->getAntialiasingLevels(false), 4u);
    EXPECT_EQ(renderer.desc->getAntialiasingLevels(true), 1u);
    EXPECT_EQ(renderer.desc->getMaxAnisotropy(), 8u);

    SizeRecorder sizeRecorder;
    renderer.desc->enumResolutions(&sizeRecorder);
    // The library reports the sizes as configured, with order and duplicates kept. Filtering is
    // the business of its caller.
    EXPECT_EQ(sizeRecorder.reported, sizes({{640, 480}, {1024, 768}, {1024, 768}, {800, 600}}));
    RateRecorder common;
    renderer.desc->enumRefreshRates(&common, 1024, 768);
    // Zero and repeated rates come through unchanged too, since 1024x768 has no line of its own
    // and takes the general rates.
    EXPECT_EQ(common.reported, sizes({{75, 0}, {0, 0}, {75, 0}}));
    RateRecorder none;
    renderer.desc->enumRefreshRates(&none, 800, 600);
    // The empty line for 800x600 replaces the general rates, so that size has none.
    EXPECT_TRUE(none.reported.empty());
    // The recorders above keep the contract, so the library must have had nothing to complain
    // about.
    EXPECT_EQ(linesStartingWith(game.rendererRecord(), {L"bad callback", L"unexpected"}),
              std::vector<std::wstring>());
}

TEST(TestRenderer, AssignTextEndsTheDescriptionAtItsFirstZeroByte) {
    ModelGame game;
    game.configureRenderer("description=ab\\x00cd\ndescribeWith=assignText");
    LoadedRenderer renderer(game);
    // The old text shows that the description is replaced and not appended to.
    std::string description = "old";
    CSafeString out(description);
    renderer.desc->getDescription(&out);
    EXPECT_EQ(description, "ab");
}

TEST(TestRenderer, RecordsCallbacksThatBreakTheirContract) {
    ModelGame game;
    game.configureRenderer("sizes=800x600\nrates=60");
    {
        LoadedRenderer renderer(game);
        // The wrong cast gives three lines below: null for the interface's own id, and the object
        // for two ids that are not its own.
        SizeRecorder castsWrongly(false);
        renderer.desc->enumResolutions(&castsWrongly);
        // This one casts correctly and only returns true. With one rate configured that makes a
        // single line.
        RateRecorder returnsTrue(true, true);
        renderer.desc->enumRefreshRates(&returnsTrue, 800, 600);
    }
    EXPECT_EQ(linesStartingWith(game.rendererRecord(), {L"bad callback"}),
              (std::vector<std::wstring>{L"bad callback IResolutionEnum: cast(30f0a36f) is not the object",
                                         L"bad callback IResolutionEnum: cast(e47c82f5) is not null",
                                         L"bad callback IResolutionEnum: cast(0) is not null",
                                         L"bad callback IRefreshRateEnum: onRefreshRate(60) returned true"}));
}

TEST(ConfigData, CallbacksKeepTheContractAndFilterWhatTheAdapterReports) {
    ModelGame game;
    // 640x480, 800x599 and 799x600 fall below 800x600 in width or height and are dropped, while
    // the second 1024x768 stays. From the rates 0, 60, 75, 60 the zero and the repeated 60 go,
    // leaving 60 and 75.
    game.configureRenderer(
        "sizes=640x480,1024x768,800x599,799x600,800x600,1024x768\n"
        "rates=0,60,75,60\nrates.800x600=");
    const ProbeOutput output = game.runProbe(L"modes");
    ASSERT_EQ(output.exitCode, 0u) << output.error;

    // Only the last four lines are compared, so what the probe prints before them does not matter.
    const std::vector<std::string> modes(output.lines.end() - 4, output.lines.end());
    EXPECT_EQ(modes, (std::vector<std::string>{"sizes 1024x768 800x600 1024x768", "rates 1024x768: 60 75",
                                               "rates 800x600:", "rates 1024x768: 60 75"}));
    // Five calls stand against four printed results: a query for the rates of 800x600 comes first,
    // then the four calls in the order of the lines above.
    EXPECT_EQ(linesStartingWith(game.rendererRecord(), {L"enum"}),
              (std::vector<std::wstring>{L"enumRefreshRates 800x600", L"enumResolutions",
                                         L"enumRefreshRates 1024x768", L"enumRefreshRates 800x600",
                                         L"enumRefreshRates 1024x768"}));
    // Here the callbacks are the program's own, so an empty list shows that they cast and answer
    // as the library demands.
    EXPECT_EQ(linesStartingWith(game.rendererRecord(), {L"bad callback", L"unexpected"}),
              std::vector<std::wstring>());
}

}  // namespace
