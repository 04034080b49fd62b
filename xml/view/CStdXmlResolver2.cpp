/*
 * Opens a referenced file from one folder or a fallback and parses it into a document object for
 * the caller. Parsing gives the new document a resolver of its own, so references inside it go
 * through the same steps while the outer object is still being constructed. Failures to open or
 * parse become a null result with an error text.
 */
#include "CStdXmlResolver2.h"

#include <exception>

#include "foundation/PathParts.h"
#include "foundation/Paths.h"
#include "foundation/TypeIds.h"
#include "foundation/Utf8.h"
#include "xml/FileOpen.h"
#include "xml/FileToMemory.h"
#include "xml/view/DocumentPath.h"

namespace {

// The file's document, whose own references are found beside it and nowhere else.
CXmlParser loadDocument(const std::wstring& path, std::FILE* file) {
    // Resolver and contents may both end with this function, since the parser needs them during
    // construction only.
    CStdXmlResolver2 ownFolder(getParentFolder(path).c_str(), nullptr);
    const FileToMemory contents(file);
    return CXmlParser(contents.data, &ownFolder, path.c_str());
}

}  // namespace

CStdXmlResolver2::CStdXmlResolver2(const wchar_t* primaryFolder, const wchar_t* secondaryFolder)
    : primaryFolder_(primaryFolder), secondaryFolder_(secondaryFolder != nullptr ? secondaryFolder : L"") {}

void* CStdXmlResolver2::cast(unsigned int typeId) {
    return typeId == TYPEID_IXmlResolver ? static_cast<IXmlResolver*>(this) : nullptr;
}

IXmlResolver::IXmlData* CStdXmlResolver2::resolve(const wchar_t* fileName, const wchar_t* baseFolder,
                                                  ISafeStringW* error) {
    // A given base folder takes the place of the primary one, which is then not tried at all.
    const wchar_t* firstFolder = baseFolder != nullptr ? baseFolder : primaryFolder_.c_str();
    std::wstring path = normalisePath(combinePath(firstFolder, fileName));
    std::FILE* file = openForSharedReading(path.c_str());
    if (file == nullptr && !secondaryFolder_.empty()) {
        path = normalisePath(combinePath(secondaryFolder_, fileName));
        file = openForSharedReading(path.c_str());
    }
    // By now `path` is the last place tried, so with a secondary folder the message names the file
    // there.
    if (file == nullptr) {
        if (error != nullptr)
            error->assignText((L"can't open file \"" + path + L"\"").c_str());
        return nullptr;
    }

    const CFileCloser closer(file);
    try {
        // If the constructor throws, the new expression frees the memory itself, so the handler
        // has nothing to delete.
        return new CXmlData(path, file);
    } catch (const std::exception& failure) {
        if (error != nullptr)
            error->assignText(fromUtf8(failure.what()).c_str());
        return nullptr;
    }
}

void CStdXmlResolver2::release() { deletingDestructor(1u); }

// CXmlParser cannot be copied, so loadDocument() has to return it as an unnamed temporary, which
// is then built directly in parser_.
CStdXmlResolver2::CXmlData::CXmlData(const std::wstring& path, std::FILE* file)
    : parser_(loadDocument(path, file)) {}

void* CStdXmlResolver2::CXmlData::cast(unsigned int typeId) {
    return typeId == TYPEID_IXmlData ? static_cast<IXmlResolver::IXmlData*>(this) : nullptr;
}

IXmlReader* CStdXmlResolver2::CXmlData::getReader() { return &parser_; }
