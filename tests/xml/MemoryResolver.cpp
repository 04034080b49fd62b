/*
 * Serves documents from a map of names to makers and counts requests, hand-outs and releases.
 * resolve runs the maker found and wraps its reader in a data object, whose destructor disposes of
 * the reader and raises the released count.
 */
#include "MemoryResolver.h"

#include <exception>

#include "foundation/Utf8.h"
#include "xml/view/CXmlParser.h"

namespace {

class CMemoryData final : public ImplementsGeneric<CMemoryData, IXmlResolver::IXmlData> {
public:
    CMemoryData(IXmlReader* reader, int& released) : reader_(reader), released_(released) {}
    ~CMemoryData() {
        reader_->deletingDestructor(1u);
        ++released_;
    }

    void* cast(unsigned int) override { return nullptr; }
    IXmlReader* getReader() override { return reader_; }

private:
    IXmlReader* reader_;
    // Refers to the resolver's own counter, so the resolver must outlive the data object.
    int& released_;
};

}  // namespace

void CMemoryResolver::add(const std::wstring& name, const std::string& text) {
    // Parses the text anew at each resolve, passing this resolver on so that nested references
    // come back here.
    makers_[name] = [this, name, text] { return new CXmlParser(text.c_str(), this, name.c_str()); };
}

void CMemoryResolver::addReader(const std::wstring& name, std::function<IXmlReader*()> make) {
    makers_[name] = std::move(make);
}

void* CMemoryResolver::cast(unsigned int) {
    return nullptr;
}

IXmlResolver::IXmlData* CMemoryResolver::resolve(const wchar_t* fileName, const wchar_t*,
                                                 ISafeStringW* error) {
    ++requested;
    const auto found = makers_.find(fileName);
    if (found == makers_.end()) {
        error->assignText(L"not in memory");
        return nullptr;
    }
    try {
        IXmlReader* reader = found->second();
        // Reached only when the maker has not thrown, so a failed parse is no hand-out.
        ++handedOut;
        return new CMemoryData(reader, released);
    } catch (const std::exception& failure) {
        error->assignText(fromUtf8(failure.what()).c_str());
        return nullptr;
    }
}

void CMemoryResolver::release() {}
