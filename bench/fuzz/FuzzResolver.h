#pragma once

#include <string>
#include <vector>

#include "foundation/Implements.h"
#include "xml/view/IXmlResolver.h"

// Serves documents from memory instead of files: the first character of a file name picks one
// of the texts, so that references, chains of them and cycles are all reachable by the fuzzer.
// Failures are reported the way the file resolver reports them.
class CFuzzResolver final : public Implements<CFuzzResolver, IXmlResolver> {
public:
    explicit CFuzzResolver(std::vector<std::string> texts);

    void* cast(unsigned int typeId) override;
    IXmlData* resolve(const wchar_t* fileName, const wchar_t* baseFolder, ISafeStringW* error) override;
    void release() override;

private:
    std::vector<std::string> texts_;
};
