/*
 * Parses the named file and prints "ok" if neither reading nor parsing threw.
 */
#include "CheckCommand.h"

#include <cstdio>

#include "FileBytes.h"
#include "xml/XmlDocument.h"

int runCheck(const std::vector<std::wstring>& arguments) {
    const xml::CXmlDocument document(readFileBytesOrThrow(arguments[0]).c_str());
    std::puts("ok");
    return 0;
}
