/*
 * Loads a document from one path and saves it to another; a failed save is reported here, while
 * exceptions from loading pass to the caller.
 */
#include "WriteCommand.h"

#include <cstdio>

#include "FileBytes.h"
#include "foundation/Utf8.h"
#include "xml/XmlDocument.h"

int runWrite(const std::vector<std::wstring>& arguments) {
    const xml::CXmlDocument document(readFileBytesOrThrow(arguments[0]).c_str());
    const std::wstring& out = arguments[1];
    if (!document.saveFile(out)) {
        std::printf("error: cannot write %s\n", toUtf8(out).c_str());
        return 1;
    }
    return 0;
}
