/*
 * Keeps a maker function for each document name and runs it on each request, so every successful
 * request gets a reader of its own. The reader travels inside a data object that destroys it and
 * counts the return.
 */
#include "MemoryResolver.h"

#include <exception>
#include <utility>

#include "foundation/Utf8.h"
#include "xml/view/CXmlParser.h"

namespace {

class CMemoryData final : public ImplementsGeneric<CMemoryData, IXmlResolver::IXmlData> {
public:
    // Takes over the reader but only refers to the resolver's counter, so the resolver must
    // outlive the data objects it hands out.
    CMemoryData(IXmlReader* reader, int& released) : reader_(reader), released_(released) {}
    ~CMemoryData() {
        reader_->deletingDestructor(1u);
        ++released_;
    }

    void* cast(unsigned int typeId) override {
        return typeId == TYPEID_IXmlData ? static_cast<IXmlResolver::IXmlData*>(this) : nullptr;
    }
    IXmlReader* getReader() override { return reader_; }

private:
    IXmlReader* reader_;
    int& released_;
};

}  // namespace

void CMemoryResolver::add(const std::wstring& name, const std::string& text) {
    // The maker runs later, perhaps often, so it holds copies of the name and text. Adding a name
    // again replaces its maker.
    makers_[name] = [this, name, text] { return new CXmlParser(text.c_str(), this, name.c_str()); };
}

void CMemoryResolver::addReader(const std::wstring& name, std::function<IXmlReader*()> make) {
    makers_[name] = std::move(make);
}

void CMemoryResolver::pickByFirstCharacter(std::vector<std::string> texts) { picks_ = std::move(texts); }

void* CMemoryResolver::cast(unsigned int typeId) {
    return typeId == TYPEID_IXmlResolver ? static_cast<IXmlResolver*>(this) : nullptr;
}

const std::string* CMemoryResolver::picked(const wchar_t* fileName) const {
    if (picks_.empty() || fileName[0] == 0)
        return nullptr;
    // With three texts, "a.xml" picks index 97 % 3 = 1, the second one. The check above keeps the
    // divisor from being zero.
    return &picks_[static_cast<std::size_t>(fileName[0]) % picks_.size()];
}

IXmlResolver::IXmlData* CMemoryResolver::resolve(const wchar_t* fileName, const wchar_t*,
                                                 ISafeStringW* error) {
    ++requested;
    const auto found = makers_.find(fileName);
    const std::string* text = found == makers_.end() ? picked(fileName) : nullptr;
    if (found == makers_.end() && text == nullptr) {
        if (error != nullptr)
            error->assignText(L"not in memory");
        return nullptr;
    }
    try {
        IXmlReader* reader =
            text != nullptr ? new CXmlParser(text->c_str(), this, fileName) : found->second();
        // Reached only once the reader is built: a maker that throws raises `requested` but not
        // `handedOut`.
        ++handedOut;
        return new CMemoryData(reader, released);
    } catch (const std::exception& failure) {
        if (error != nullptr)
            error->assignText(fromUtf8(failure.what()).c_str());
        return nullptr;
    }
}

void CMemoryResolver::release() {}
