#pragma once

#include <memory>
#include <string>

#include "xml/view/CXmlParser.h"

// Reads the document at `path` whole and parses it; its references are looked up in
// `primaryFolder`, then in `secondaryFolder` (may be null). `name` names the document in
// reference errors. Throws what file loading and parsing throw (all std::exception).
std::unique_ptr<CXmlParser> loadDocument(const std::wstring& path, const wchar_t* primaryFolder,
                                         const wchar_t* secondaryFolder, const wchar_t* name);
