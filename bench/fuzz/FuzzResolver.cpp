/*
 * Answers each resolve with a new object that owns a parser over one of the stored texts. That
 * parser is given this same resolver, so documents it asks for come from the same list, under the
 * same rule.
 */
#include "FuzzResolver.h"

#include <exception>

#include "foundation/TypeIds.h"
#include "foundation/Utf8.h"
#include "xml/view/CXmlParser.h"

namespace {

class CFuzzData final : public ImplementsGeneric<CFuzzData, IXmlResolver::IXmlData> {
public:
    CFuzzData(const std::string& text, IXmlResolver* resolver, const wchar_t* name)
        : parser_(text.c_str(), resolver, name) {}

    void* cast(unsigned int typeId) override {
        return typeId == TYPEID_IXmlData ? static_cast<IXmlResolver::IXmlData*>(this) : nullptr;
    }
    IXmlReader* getReader() override { return &parser_; }

private:
    CXmlParser parser_;
};

}  // namespace

CFuzzResolver::CFuzzResolver(std::vector<std::string> texts) : texts_(std::move(texts)) {}

void* CFuzzResolver::cast(unsigned int typeId) {
    return typeId == TYPEID_IXmlResolver ? static_cast<IXmlResolver*>(this) : nullptr;
}

// The empty list is refused first, as the modulo below would divide by zero. A caller may pass a
// null error to go without the message.
IXmlResolver::IXmlData* CFuzzResolver::resolve(const wchar_t* fileName, const wchar_t*, ISafeStringW* error) {
    if (texts_.empty() || fileName[0] == 0) {
        if (error)
            error->assignText((L"can't open file \"" + std::wstring(fileName) + L"\"").c_str());
        return nullptr;
    }
    // With three texts, "a.xml" picks 97 % 3 = 1, the second one.
    const std::string& text = texts_[static_cast<std::size_t>(fileName[0]) % texts_.size()];
    try {
        return new CFuzzData(text, this, fileName);
    } catch (const std::exception& failure) {
        // An exception from building the parser ends here as a null result, like a file that
        // cannot be opened.
        if (error)
            error->assignText(fromUtf8(failure.what()).c_str());
        return nullptr;
    }
}

void CFuzzResolver::release() {
    deletingDestructor(1u);
}
