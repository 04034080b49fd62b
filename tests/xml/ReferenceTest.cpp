// References between documents: found through CStdXmlResolver2 in real folders, merged at the
// place of the `refer` element, and every failure named with its place.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ViewDocument.h"
#include "foundation/CSafeString.h"
#include "foundation/PathParts.h"
#include "foundation/TypeIds.h"
#include "foundation/Utf8.h"
#include "support/ScratchFolder.h"
#include "xml/FileToMemory.h"
#include "xml/view/CStdXmlResolver2.h"
#include "xml/view/CXmlParser.h"
#include "xml/view/DocumentPath.h"

namespace {

typedef std::vector<std::wstring> Names;

// googletest builds a fresh fixture for each test, so the files written by one test are not there
// for the next.
class References : public testing::Test {
protected:
    // Builds `relative` as the launcher builds its documents: the file's bytes, a resolver
    // over its folder (and `secondary`), the path as the document name.
    std::unique_ptr<CXmlParser> load(const std::wstring& relative, const wchar_t* secondary = nullptr) const {
        const std::wstring path = folder_.root() + L"\\" + relative;
        const FileToMemory file(path.c_str());
        CStdXmlResolver2 resolver(getParentFolder(path).c_str(), secondary);
        // The bytes and the resolver end with this call while the tests go on reading the returned
        // document, so the document must need neither once its constructor is done.
        return std::unique_ptr<CXmlParser>(new CXmlParser(file.data, &resolver, path.c_str()));
    }

    // Gives the message of the InitError thrown while building, or "(loaded)" if nothing is
    // thrown, so an unexpected success shows up as a plain text mismatch. Other exceptions pass
    // through and fail the test.
    std::wstring loadFailure(const std::wstring& relative, const wchar_t* secondary = nullptr) const {
        try {
            load(relative, secondary);
        } catch (const CXmlParser::InitError& error) {
            return fromUtf8(error.what());
        }
        return L"(loaded)";
    }

    // The place of a file as the resolver names it.
    std::wstring normalised(const std::wstring& relative) const {
        return normalisePath(folder_.root() + L"\\" + relative);
    }

    // The start of a reference error in the document at `relative`, as the caller named it.
    std::wstring referenceIn(const std::wstring& relative, int row, int column) const {
        // Joined with a backslash and not normalised, because load passes the path in just this
        // form as the document name. Referred documents are named by the resolver instead, so
        // their places are built with normalised.
        return L"can't resolve reference in \"" + folder_.root() + L"\\" + relative + L"\" at row: " +
               std::to_wstring(row) + L", column: " + std::to_wstring(column);
    }

    void write(const std::wstring& relative, const std::string& contents) const {
        folder_.writeFile(relative, contents);
    }

    ScratchFolder folder_;
};

// Only the children of the referred root move in. The root 'part' itself, its attribute, and the
// other attribute and content of 'refer' all vanish, and the order around the reference is kept:
// first, then a and b, then last.
TEST_F(References, ChildrenOfTheReferredRootTakeThePlaceOfRefer) {
    write(L"main.xml",
          "<root><first/><refer filename='part.xml' extra='no'><ignored/></refer><last/></root>");
    write(L"part.xml", "<part kind='p'><a x='1'><deep/></a><b/></part>");
    const auto document = load(L"main.xml");
    IXmlReaderNode* root = document->getRoot();
    EXPECT_EQ(childNames(root), (Names{L"first", L"a", L"b", L"last"}));
    EXPECT_EQ(root->getAttributeCount(), 0);
    // Index 1 is the first merged element; it must arrive with its own child and attribute, not as
    // a bare name.
    IXmlReaderNode* a = root->getChild(1);
    EXPECT_EQ(childNames(a), Names{L"deep"});
    std::wstring value;
    CSafeStringW out(value);
    EXPECT_TRUE(a->getAttributeValue(a->findAttribute(L"x", true), &out));
    EXPECT_EQ(value, L"1");
}

TEST_F(References, ReferencesBelowTheRootAreFollowedToo) {
    write(L"main.xml", "<root><group><refer filename='part.xml'/></group></root>");
    write(L"part.xml", "<part><a/></part>");
    const auto document = load(L"main.xml");
    EXPECT_EQ(childNames(document->getRoot()->getChild(0)), Names{L"a"});
}

// The last reference decides, not the last one that has text: after one.xml and empty.xml the
// root's text is "", not "one". Text of the element's own, as in own.xml, wins over both. Children
// are gathered from all the references either way.
TEST_F(References, TheLastReferenceGivesItsTextToAnElementWithoutOwnText) {
    write(L"one.xml", "<p>one<x/></p>");
    write(L"two.xml", "<p>two<y/></p>");
    write(L"empty.xml", "<p/>");
    write(L"last.xml", "<root><refer filename='one.xml'/><refer filename='two.xml'/></root>");
    write(L"own.xml", "<root>mine<refer filename='one.xml'/><refer filename='two.xml'/></root>");
    write(L"emptyLast.xml", "<root><refer filename='one.xml'/><refer filename='empty.xml'/></root>");

    const auto last = load(L"last.xml");
    EXPECT_STREQ(last->getRoot()->getText(), L"two");
    EXPECT_EQ(childNames(last->getRoot()), (Names{L"x", L"y"}));
    // The temporary document lives until the comparison is finished, so the text pointer is still
    // valid there; keeping the pointer for a later line would leave it dangling.
    EXPECT_STREQ(load(L"own.xml")->getRoot()->getText(), L"mine");
    const auto emptyLast = load(L"emptyLast.xml");
    EXPECT_STREQ(emptyLast->getRoot()->getText(), L"");
    EXPECT_EQ(childNames(emptyLast->getRoot()), Names{L"x"});
}

// The path starts below the referred root, so 'top' is not part of it. The second B is a direct
// child of 'top': a search that skipped A or ignored depth could end there and yield 'wrong'.
TEST_F(References, PathLeadsFromTheReferredRootByExactNames) {
    write(L"tree.xml", "<top><A><B>inner<c/><d/></B></A><B><wrong/></B></top>");
    for (const char* path : {"A/B", "/A//B/", "A\\B"}) {
        write(L"main.xml", std::string("<root><refer filename='tree.xml' path='") + path + "'/></root>");
        const auto document = load(L"main.xml");
        EXPECT_EQ(childNames(document->getRoot()), (Names{L"c", L"d"})) << path;
        EXPECT_STREQ(document->getRoot()->getText(), L"inner") << path;
    }
    // Differs from the tree in the case of one letter only. The message names the first part that
    // has no match, and column 7 is where 'refer' starts after the six characters of the root tag.
    write(L"main.xml", "<root><refer filename='tree.xml' path='a/B'/></root>");
    EXPECT_EQ(loadFailure(L"main.xml"), referenceIn(L"main.xml", 1, 7) + L", because node 'a' was not found");
}

// The folder of main.xml has no shared.xml, so the lookup goes on to the secondary folder.
TEST_F(References, SecondaryFolderIsTriedAfterThePrimaryOne) {
    write(L"data\\main.xml", "<root><refer filename='shared.xml'/></root>");
    write(L"data\\other.xml", "<root><refer filename='missing.xml'/></root>");
    write(L"common\\shared.xml", "<s><fromCommon/></s>");
    const std::wstring secondary = folder_.root() + L"\\common";

    EXPECT_EQ(childNames(load(L"data\\main.xml", secondary.c_str())->getRoot()), Names{L"fromCommon"});
    // With the file in neither folder, the reason names the last place tried: common here, and
    // data below, where no secondary folder is given.
    EXPECT_EQ(loadFailure(L"data\\other.xml", secondary.c_str()),
              referenceIn(L"data\\other.xml", 1, 7) + L", reason:\ncan't open file \"" +
                  normalised(L"common/missing.xml") + L"\"");
    EXPECT_EQ(loadFailure(L"data\\other.xml"), referenceIn(L"data\\other.xml", 1, 7) +
                                                   L", reason:\ncan't open file \"" +
                                                   normalised(L"data/missing.xml") + L"\"");
}

// Three files are called leaf.xml, each with a different child, so the child that arrives tells
// which folder was searched: the one holding inner.xml, neither that of main.xml nor the secondary
// one.
TEST_F(References, AReferredDocumentRefersToItsOwnFolderOnly) {
    write(L"main.xml", "<root><refer filename='sub/inner.xml'/></root>");
    write(L"sub\\inner.xml", "<inner><refer filename='leaf.xml'/></inner>");
    write(L"sub\\leaf.xml", "<leaf><besideInner/></leaf>");
    write(L"leaf.xml", "<leaf><besideMain/></leaf>");
    write(L"common\\leaf.xml", "<leaf><inSecondary/></leaf>");
    const std::wstring secondary = folder_.root() + L"\\common";
    EXPECT_EQ(childNames(load(L"main.xml", secondary.c_str())->getRoot()), Names{L"besideInner"});

    // Now the wanted file exists in the secondary folder alone. The nested lookup must still fail,
    // since a referred document does not inherit the secondary folder of the outer one.
    write(L"sub\\inner.xml", "<inner><refer filename='elsewhere.xml'/></inner>");
    write(L"common\\elsewhere.xml", "<e><inSecondary/></e>");
    // The chain reads from the outside in: main.xml as the caller named it, then inner.xml by its
    // normalised place, then the file that could not be opened. Column 8 follows the seven
    // characters of the inner root tag.
    EXPECT_EQ(loadFailure(L"main.xml", secondary.c_str()),
              referenceIn(L"main.xml", 1, 7) + L", reason:\ncan't resolve reference in \"" +
                  normalised(L"sub/inner.xml") + L"\" at row: 1, column: 8, reason:\ncan't open file \"" +
                  normalised(L"sub/elsewhere.xml") + L"\"");
}

TEST_F(References, FailuresInsideAReferredDocumentBecomeTheReason) {
    // The line break and two spaces put 'refer' at row 2, column 3, so the place in the outer
    // document can't be confused with the row 1 places reported for broken.xml.
    write(L"main.xml", "<root>\n  <refer filename='broken.xml'/></root>");
    write(L"broken.xml", "<a><b></a>");
    EXPECT_EQ(
        loadFailure(L"main.xml"),
        referenceIn(L"main.xml", 2, 3) +
            L", reason:\ninvalid ending tag found for element at row: 1, column: 4 at row: 1, column: 7");
    // A declaration followed by blanks has no root element, which fails without a row or column.
    write(L"broken.xml", "<?xml version=\"1.0\"?>  ");
    EXPECT_EQ(loadFailure(L"main.xml"),
              referenceIn(L"main.xml", 2, 3) + L", reason:\nmalformed Xml document");
}

TEST_F(References, ResolveReportsThroughItsErrorArgumentOnly) {
    write(L"data\\good.xml", "<g><x/></g>");
    write(L"data\\bad.xml", "<g>");
    write(L"base\\good.xml", "<g><fromBase/></g>");
    CStdXmlResolver2 resolver((folder_.root() + L"\\data").c_str(), nullptr);

    // The error argument may be null: the failure then shows only as a null result, and nothing is
    // thrown.
    for (const wchar_t* failing : {L"missing.xml", L"bad.xml"})
        EXPECT_EQ(resolver.resolve(failing, nullptr, nullptr), nullptr);

    // Starts with other text to show that the message replaces what was there and is not appended
    // to it.
    std::wstring error = L"untouched";
    CSafeStringW errorOut(error);
    EXPECT_EQ(resolver.resolve(L"bad.xml", nullptr, &errorOut), nullptr);
    EXPECT_EQ(error, L"no ending tag found for element at row: 1, column: 1 at row: 1, column: 1");

    // A leading backslash does not lead out of the folder: the name is still looked up below data,
    // which gives x.
    IXmlResolver::IXmlData* data = resolver.resolve(L"\\good.xml", nullptr, &errorOut);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(childNames(data->getReader()->getRoot()), Names{L"x"});
    data->release();

    // A folder passed to resolve takes the place of the resolver's own: data has a good.xml too,
    // yet the one in base is read.
    data = resolver.resolve(L"good.xml", (folder_.root() + L"\\base").c_str(), &errorOut);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(childNames(data->getReader()->getRoot()), Names{L"fromBase"});
    data->release();
}

// An unknown identifier gives null, and an object does not answer for another one it merely leads
// to: the loaded data refuses the reader's identifier although getReader returns that reader.
TEST_F(References, ResolverAndLoadedDocumentAnswerOnlyTheirOwnIdentifiers) {
    write(L"doc.xml", "<d/>");
    // Made with new and given back through release at the end, not with delete; the data object
    // goes back first.
    IXmlResolver* resolver = new CStdXmlResolver2(folder_.root().c_str(), nullptr);
    EXPECT_EQ(resolver->cast(TYPEID_IXmlResolver), resolver);
    EXPECT_EQ(resolver->cast(TYPEID_IXmlData), nullptr);
    IXmlResolver::IXmlData* data = resolver->resolve(L"doc.xml", nullptr, nullptr);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->cast(TYPEID_IXmlData), data);
    EXPECT_EQ(data->cast(TYPEID_IXmlReader), nullptr);
    EXPECT_EQ(data->getReader()->cast(TYPEID_IXmlReader), data->getReader());
    data->release();
    resolver->release();
}

}  // namespace
