// The reference step against a resolver of another make, reached only through IXmlResolver:
// every loaded document is given back, also when the reference fails, nested and multiplying
// loads stop at their limits, and a document that is not of this library is refused rather than misread.
#include "xml/view/IXmlResolver.h"  // first: the header must stand alone

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewDocument.h"
#include "foundation/Implements.h"
#include "foundation/Utf8.h"
#include "support/MemoryResolver.h"
#include "xml/view/CXmlParser.h"

namespace {

typedef std::vector<std::wstring> Names;

std::wstring failureOf(const char* text, IXmlResolver& resolver) {
    try {
        CXmlParser document(text, &resolver, L"main.xml");
    } catch (const CXmlParser::InitError& error) {
        return fromUtf8(error.what());
    }
    return L"(built)";
}

std::size_t countOf(const std::wstring& text, const std::wstring& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(ResolverContract, EveryLoadedDocumentIsGivenBackAlsoOnFailure) {
    CMemoryResolver resolver;
    resolver.add(L"part", "<p>t<a/><b/></p>");
    {
        CXmlParser document("<root><refer filename='part' path='a'/><refer filename='part'/></root>",
                            &resolver, nullptr);
        EXPECT_EQ(childNames(document.getRoot()), (Names{L"a", L"b"}));
        EXPECT_STREQ(document.getRoot()->getText(), L"t");
    }
    EXPECT_EQ(
        failureOf("<root><refer filename='part' path='c'/></root>", resolver),
        L"can't resolve reference in \"main.xml\" at row: 1, column: 7, because node 'c' was not found");
    EXPECT_EQ(failureOf("<root><refer filename='gone'/></root>", resolver),
              L"can't resolve reference in \"main.xml\" at row: 1, column: 7, reason:\nnot in memory");
    EXPECT_EQ(resolver.handedOut, 3);
    EXPECT_EQ(resolver.released, 3);
}

TEST(ResolverContract, NestedFailuresReadAsAChain) {
    CMemoryResolver resolver;
    resolver.add(L"inner", "<i>\n <x/><refer filename='gone'/></i>");
    EXPECT_EQ(failureOf("<root><refer filename='inner'/></root>", resolver),
              L"can't resolve reference in \"main.xml\" at row: 1, column: 7, reason:\n"
              L"can't resolve reference in \"inner\" at row: 2, column: 6, reason:\n"
              L"not in memory");
}

TEST(ResolverContract, NestingStopsAfterThirtyTwoLoads) {
    // The caller builds chain0; chain1 .. chainN are N nested loads.
    auto chainOf = [](int loads, CMemoryResolver& resolver) {
        for (int i = 1; i < loads; ++i)
            resolver.add(L"chain" + std::to_wstring(i),
                         "<c><refer filename='chain" + std::to_string(i + 1) + "'/></c>");
        resolver.add(L"chain" + std::to_wstring(loads), "<c><end/></c>");
    };
    const char top[] = "<c><refer filename='chain1'/></c>";

    CMemoryResolver deepest;
    chainOf(32, deepest);
    EXPECT_EQ(childNames(CXmlParser(top, &deepest, nullptr).getRoot()), Names{L"end"});

    CMemoryResolver tooDeep;
    chainOf(33, tooDeep);
    const std::wstring failure = failureOf(top, tooDeep);
    const std::wstring limit =
        L"can't resolve reference in \"chain32\" at row: 1, column: 4,"
        L" because references are nested deeper than 32 levels";
    ASSERT_GE(failure.size(), limit.size());
    EXPECT_EQ(failure.substr(failure.size() - limit.size()), limit);
    EXPECT_EQ(countOf(failure, L"reason:\n"), 32u);
    EXPECT_EQ(tooDeep.released, tooDeep.handedOut);
}

TEST(ResolverContract, ADocumentReferringToItselfStopsAtTheLimit) {
    CMemoryResolver resolver;
    resolver.add(L"self", "<s><refer filename='self'/></s>");
    const std::wstring failure = failureOf("<s><refer filename='self'/></s>", resolver);
    EXPECT_EQ(countOf(failure, L"reason:\n"), 32u);
    EXPECT_EQ(countOf(failure, L", because references are nested deeper than 32 levels"), 1u);
    EXPECT_EQ(resolver.requested, 32);
    // The limit counts loads in progress, not loads done: the next document starts afresh.
    resolver.add(L"plain", "<p><q/></p>");
    EXPECT_EQ(childNames(CXmlParser("<r><refer filename='plain'/></r>", &resolver, nullptr).getRoot()),
              Names{L"q"});
}

// level0 .. level(levels - 1) each refer `fan` times to the next level; the last level is a leaf.
void addMultiplyingChain(CMemoryResolver& resolver, int levels, int fan) {
    for (int level = 0; level < levels; ++level) {
        std::string text = "<m>";
        for (int i = 0; i < fan; ++i)
            text += "<refer filename='level" + std::to_string(level + 1) + "'/>";
        resolver.add(L"level" + std::to_wstring(level), text + "</m>");
    }
    resolver.add(L"level" + std::to_wstring(levels), "<leaf><x/></leaf>");
}

const wchar_t kTooManyLoads[] = L", because more than 256 documents are referred to";

TEST(ResolverContract, MultiplyingReferencesFailAtTheLoadLimit) {
    // No deeper than 22 levels, but millions of loads if followed.
    CMemoryResolver resolver;
    addMultiplyingChain(resolver, 21, 2);
    const std::wstring failure = failureOf("<r><refer filename='level0'/></r>", resolver);
    EXPECT_EQ(failure.find(L"can't resolve reference in \"main.xml\" at row: 1, column: 4, reason:\n"), 0u);
    const std::wstring limit(kTooManyLoads);
    ASSERT_GE(failure.size(), limit.size());
    EXPECT_EQ(failure.substr(failure.size() - limit.size()), limit);
    EXPECT_EQ(resolver.requested, 256);
    EXPECT_EQ(resolver.released, resolver.handedOut);
}

TEST(ResolverContract, EachOutermostDocumentHasTheWholeLoadLimit) {
    CMemoryResolver multiplying;
    addMultiplyingChain(multiplying, 21, 2);
    CMemoryResolver wide;
    addMultiplyingChain(wide, 1, 255);
    const char oneReference[] = "<r><refer filename='level0'/></r>";

    // Neither a failure at the limit nor a success leaves loads counted for the next document:
    // 1 + 255 loads are exactly the limit.
    EXPECT_NE(failureOf(oneReference, multiplying).find(kTooManyLoads), std::wstring::npos);
    EXPECT_EQ(childNames(CXmlParser(oneReference, &wide, nullptr).getRoot()), Names(255, L"x"));
    EXPECT_EQ(childNames(CXmlParser(oneReference, &wide, nullptr).getRoot()), Names(255, L"x"));

    // The loads for the first reference of the outermost document count for its second one.
    EXPECT_EQ(failureOf("<r><refer filename='level0'/><refer filename='level0'/></r>", wide),
              std::wstring(L"can't resolve reference in \"main.xml\" at row: 1, column: 30") + kTooManyLoads);
    EXPECT_EQ(wide.released, wide.handedOut);
}

// A reader of another make, with nothing this library could copy from.
class CForeignReader final : public Implements<CForeignReader, IXmlReader> {
public:
    void* cast(unsigned int) override { return nullptr; }
    IXmlReaderNode* getRoot() override { return nullptr; }
};

TEST(ResolverContract, ADocumentOfAnotherMakeIsRefused) {
    CMemoryResolver resolver;
    resolver.addReader(L"foreign", [] { return new CForeignReader(); });
    EXPECT_EQ(failureOf("<root><refer filename='foreign'/></root>", resolver),
              L"can't resolve reference in \"main.xml\" at row: 1, column: 7, because the resolver"
              L" returned no document of this library");
    EXPECT_EQ(resolver.released, 1);
}

}  // namespace
