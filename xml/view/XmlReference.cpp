/*
 * Turns one `refer` element into the node it names: its "filename" is loaded through the resolver,
 * and its optional "path" is walked down from the loaded root. Thread-wide counters limit how deep
 * and how often loads happen, since a document parsed inside a resolver call may follow references
 * of its own. The referring arena then holds on to the target's storage, so the result outlives
 * the loaded document object.
 */
#include "XmlReference.h"

#include <memory>

#include "foundation/CSafeString.h"
#include "xml/ParseError.h"
#include "xml/view/CXmlParserNode.h"
#include "xml/view/DocumentArena.h"
#include "xml/view/DocumentPath.h"
#include "xml/view/IXmlResolver.h"
#include "xml/view/ViewInitError.h"

namespace xml::view {

namespace {

// References being loaded on this thread right now, and all loads made since the outermost
// document began. A resolver may be anyone's, so neither count can travel through its calls;
// the loads nest on one thread, though.
thread_local int loadsInProgress = 0;
thread_local int loadsOfDocument = 0;

// Counts one load for the length of its scope. The nesting count falls again even when the
// resolver throws; the total does not, so failed loads use up the allowance too.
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

// The interface's destructor is protected, so the object can only be given back through
// `release()`.
struct CReleaseData {
    void operator()(IXmlResolver::IXmlData* data) const { data->release(); }
};

// The first attribute of that name wins. Null means there is none, which differs from one with an
// empty value.
const CViewText* firstAttribute(const CXmlParserNode& element, std::wstring_view name) {
    for (std::size_t i = 0; i < element.attributeCount(); ++i) {
        if (element.attribute(i).name.view() == name)
            return &element.attribute(i).value;
    }
    return nullptr;
}

}  // namespace

CXmlReference::CXmlReference(CDocumentArena& arena, IXmlResolver* resolver, const wchar_t* documentName)
    : arena_(arena), resolver_(resolver), documentName_(documentName) {
    // A document parsed during a load finds `loadsInProgress` above zero and leaves the total
    // alone, so its loads count towards the outermost document's.
    if (loadsInProgress == 0)
        loadsOfDocument = 0;
}

const CXmlParserNode& CXmlReference::follow(const CXmlParserNode& refer, std::uint32_t row,
                                            std::uint32_t column) const {
    const CViewText* fileName = firstAttribute(refer, L"filename");
    if (fileName == nullptr)
        throw CViewInitError(L"filename was not found in reference in " + location(row, column));
    if (resolver_ == nullptr)
        cannotResolve(row, column, L" because no resolver was specified");
    // Both limits are tested before the load is counted: with 32 loads open a 33rd is refused, and
    // after 256 in all a 257th.
    if (loadsInProgress >= kMaxDepth)
        cannotResolve(
            row, column,
            L", because references are nested deeper than " + std::to_wstring(kMaxDepth) + L" levels");
    if (loadsOfDocument >= kMaxLoads)
        cannotResolve(row, column,
                      L", because more than " + std::to_wstring(kMaxLoads) + L" documents are referred to");

    std::wstring reason;
    CSafeStringW reasonOut(reason);
    std::unique_ptr<IXmlResolver::IXmlData, CReleaseData> data;
    {
        // Spans just the resolver call, in which nested documents are read; the search for the
        // node below is no longer part of the load.
        CLoad load;
        data.reset(resolver_->resolve(fileName->chars(), nullptr, &reasonOut));
    }
    if (!data)
        cannotResolve(row, column, L", reason:\n" + reason);

    // Sharing texts needs nodes of this library; a resolver from elsewhere may hand back others.
    const CXmlParserNode* target = dynamic_cast<const CXmlParserNode*>(data->getReader()->getRoot());
    // The cast also yields null when the root itself is null.
    if (target == nullptr)
        cannotResolve(row, column, L", because the resolver returned no document of this library");
    if (const CViewText* path = firstAttribute(refer, L"path")) {
        // The root's own name is not part of the path: "a/b" goes to the root's child "a", then to
        // its child "b". Without any parts the root itself is the target.
        for (const std::wstring& part : splitPath(path->chars())) {
            const int index = target->indexOfChild(part.c_str(), -1, true);
            if (index < 0)
                cannotResolve(row, column, L", because node '" + part + L"' was not found");
            target = &target->child(static_cast<std::size_t>(index));
        }
    }
    // The loaded document goes with `data`; what it holds stays for the copies to share.
    arena_.keepAlive(target->storage().shared_from_this());
    return *target;
}

// A document without a name is shown as "<source>".
std::wstring CXmlReference::location(std::uint32_t row, std::uint32_t column) const {
    return L"\"" + std::wstring(documentName_ != nullptr ? documentName_ : L"<source>") + L"\" at " +
           xml::positionText(row, column);
}

void CXmlReference::cannotResolve(std::uint32_t row, std::uint32_t column, const std::wstring& why) const {
    throw CViewInitError(L"can't resolve reference in " + location(row, column) + why);
}

}  // namespace xml::view
