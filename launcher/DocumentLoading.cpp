#include "launcher/DocumentLoading.h"

#include "xml/FileToMemory.h"
#include "xml/view/CStdXmlResolver2.h"

std::unique_ptr<CXmlParser> loadDocument(const std::wstring& path, const wchar_t* primaryFolder,
                                         const wchar_t* secondaryFolder, const wchar_t* name) {
    // The parser keeps neither the text nor the resolver: both go at the end of this scope.
    CStdXmlResolver2 resolver(primaryFolder, secondaryFolder);
    FileToMemory text(path.c_str());
    return std::make_unique<CXmlParser>(text.data, &resolver, name);
}
