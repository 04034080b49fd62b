/*
 * Follows a `refer` element while a parser's node tree is being built. merge() checks the load
 * limits, asks the resolver for the named document, walks the optional path down from its root,
 * and copies what it finds into the node under construction. Two counters per thread connect
 * references nested through resolver calls: one tracks the loads now open, the other the total for
 * the outermost document. Failures leave as InitError with the place of the reference.
 */
#include "XmlReference.h"

#include <memory>

#include "foundation/SafeString.h"
#include "xml/CXmlParser.h"
#include "xml/DocumentPath.h"
#include "xml/IXmlResolver.h"
#include "xml/ParseError.h"
#include "xml/XmlNodeElement.h"

namespace detail {

namespace {

// References being loaded on this thread right now, and all loads made since the outermost
// document began. A resolver may be anyone's, so neither count can travel through its calls;
// the loads nest on one thread, though.
thread_local int loadsInProgress = 0;
thread_local int loadsOfDocument = 0;

// Counts one load for as long as the object lives. Only the nesting count is given back at the
// end; the total keeps growing, so finished and failed loads still use up the document's
// allowance.
class CLoad {
public:
    CLoad() {
        ++loadsInProgress;
        ++loadsOfDocument;
    }
    ~CLoad() { --loadsInProgress; }
    CLoad(const CLoad&) = delete;
    CLoad& operator=(const CLoad&) = delete;
};

// Resolver data is handed back through its own release() instead of being deleted here.
struct CReleaseData {
    void operator()(IXmlResolver::IXmlData* data) const { data->release(); }
};

const std::wstring* firstAttribute(const xml::CXmlNodeElement& element, const wchar_t* name) {
    for (const xml::CXmlAttribute& attribute : element.attributes) {
        if (attribute.name == name)
            return &attribute.value;
    }
    return nullptr;
}

}  // namespace

CXmlReference::CXmlReference(CXmlParser* owner, IXmlResolver* resolver,
                             const wchar_t* documentName)
    : owner_(owner), resolver_(resolver), documentName_(documentName) {
    // A reference object made while a resolver call is running belongs to a nested document, so it
    // must leave the total alone; resetting it there would defeat kMaxLoads.
    if (loadsInProgress == 0)
        loadsOfDocument = 0;
}

void CXmlReference::merge(CXmlParserNode& node, const xml::CXmlNodeElement& refer,
                          bool takeText) const {
    const std::wstring* fileName = firstAttribute(refer, L"filename");
    if (fileName == nullptr)
        throw CXmlParser::InitError(L"filename was not found in reference in " + location(refer));
    if (resolver_ == nullptr)
        cannotResolve(refer, L" because no resolver was specified");
    // With 31 loads open one more may start; with 32 it is refused. Both limits are tested before
    // the resolver is called.
    if (loadsInProgress >= kMaxDepth)
        cannotResolve(refer, L", because references are nested deeper than " +
                                 std::to_wstring(kMaxDepth) + L" levels");
    if (loadsOfDocument >= kMaxLoads)
        cannotResolve(refer, L", because more than " + std::to_wstring(kMaxLoads) +
                                 L" documents are referred to");

    std::wstring reason;
    CSafeStringW reasonOut(reason);
    // Declared outside the block below because `target` is reached through it and is read until
    // the end of the method.
    std::unique_ptr<IXmlResolver::IXmlData, CReleaseData> data;
    {
        // Covers just the resolver call, during which a referred document may be built and meet
        // references of its own. The nesting count drops again even if resolve() throws.
        CLoad load;
        data.reset(resolver_->resolve(fileName->c_str(), nullptr, &reasonOut));
    }
    if (!data)
        cannotResolve(refer, L", reason:\n" + reason);

    // Sharing texts needs nodes of this library; a resolver from elsewhere may hand back others.
    const CXmlParserNode* target =
        dynamic_cast<const CXmlParserNode*>(data->getReader()->getRoot());
    if (target == nullptr)
        cannotResolve(refer, L", because the resolver returned no document of this library");
    // Without a path the root itself is the target. With one, the first part is looked up among
    // the root's children, so the root's own name is not part of the path, and later parts are
    // looked up below the node found before.
    if (const std::wstring* path = firstAttribute(refer, L"path")) {
        for (const std::wstring& part : splitPath(*path)) {
            const int index = target->indexOfChild(part.c_str(), -1, true);
            if (index < 0)
                cannotResolve(refer, L", because node '" + part + L"' was not found");
            target = &target->child(static_cast<std::size_t>(index));
        }
    }

    // Nothing before this point changes `node`, so a reference that cannot be resolved leaves it
    // as it was.
    if (takeText)
        node.setText(target->sharedText());
    for (std::size_t i = 0; i < target->childCount(); ++i)
        node.appendChild(std::unique_ptr<CXmlParserNode>(new CXmlParserNode(target->child(i), owner_)));
}

std::wstring CXmlReference::location(const xml::CXmlNodeElement& refer) const {
    return L"\"" + std::wstring(documentName_ != nullptr ? documentName_ : L"<source>") + L"\" at " +
           xml::positionText(refer.row, refer.column);
}

void CXmlReference::cannotResolve(const xml::CXmlNodeElement& refer, const std::wstring& why) const {
    throw CXmlParser::InitError(L"can't resolve reference in " + location(refer) + why);
}

}  // namespace detail
