#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/Implements.h"
#include "xml/view/IXmlResolver.h"

// A resolver of another make for tests, fuzz targets and benchmarks: documents come from
// memory, and it counts what it hands out and what comes back.
class CMemoryResolver final : public Implements<CMemoryResolver, IXmlResolver> {
public:
    // `text` under `name`, built with this resolver for its own references.
    void add(const std::wstring& name, const std::string& text);
    // Whatever `make` returns under `name`.
    void addReader(const std::wstring& name, std::function<IXmlReader*()> make);
    // A name that was not added picks one of `texts` by its first character, so that a fuzzer
    // reaches references, chains of them and cycles whatever names it writes.
    void pickByFirstCharacter(std::vector<std::string> texts);

    void* cast(unsigned int typeId) override;
    // Unknown names give "not in memory"; a failed build gives its exception's text.
    IXmlData* resolve(const wchar_t* fileName, const wchar_t* baseFolder, ISafeStringW* error) override;
    // The resolver belongs to its maker: nothing to free.
    void release() override;

    int requested = 0;
    int handedOut = 0;
    int released = 0;

private:
    const std::string* picked(const wchar_t* fileName) const;

    std::map<std::wstring, std::function<IXmlReader*()>> makers_;
    std::vector<std::string> picks_;
};
