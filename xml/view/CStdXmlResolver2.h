#pragma once

#include <cstdio>
#include <string>

#include "foundation/Implements.h"
#include "xml/view/CXmlParser.h"
#include "xml/view/IXmlResolver.h"

// Finds referenced documents as files: first in the primary folder, then in the secondary one.
// Paths are normalised before use, and a loaded document finds its own references relative to
// its own folder.
class CStdXmlResolver2 final : public Implements<CStdXmlResolver2, IXmlResolver> {
public:
    class CXmlData;

    // `primaryFolder` must not be null; a null `secondaryFolder` means none.
    CStdXmlResolver2(const wchar_t* primaryFolder, const wchar_t* secondaryFolder);

    void* cast(unsigned int typeId) override;
    // Never throws: every failure gives null, with its reason in `error` when that is given.
    IXmlData* resolve(const wchar_t* fileName, const wchar_t* baseFolder, ISafeStringW* error) override;
    // Only for a resolver made with new.
    void release() override;

private:
    std::wstring primaryFolder_;
    std::wstring secondaryFolder_;
};

// A document loaded by CStdXmlResolver2; destroying it destroys the whole document.
class CStdXmlResolver2::CXmlData final : public ImplementsGeneric<CXmlData, IXmlResolver::IXmlData> {
public:
    // Reads the open `file` (the caller closes it) as the document at `path`.
    CXmlData(const std::wstring& path, std::FILE* file);

    void* cast(unsigned int typeId) override;
    IXmlReader* getReader() override;

private:
    CXmlParser parser_;
};
