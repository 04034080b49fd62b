/*
 * Turns an adapter description in XML into an AdapterRecord and refuses input that doesn't fit.
 * readAdapterFile loads and parses the file, checks the root's name, then collects the attributes,
 * the description and the Mode elements. Numbers from attributes and rates all pass through
 * readNumber with the limit of their field. Problems found here end in fail, which throws, so a
 * caller gets a complete record or none.
 */
#include "tools/xmlcheck/AdapterFile.h"

#include <limits>
#include <stdexcept>

#include "config/SettingsElements.h"
#include "foundation/Utf8.h"
#include "xml/FileToMemory.h"
#include "xml/NumberScan.h"
#include "xml/XmlDocument.h"

namespace {

[[noreturn]] void fail(const std::string& reason) { throw std::runtime_error("adapter file: " + reason); }

// Digits only (no white space, sign or tail), within `max`: a test input is better refused than
// guessed at.
unsigned long long readNumber(const wchar_t* what, const std::wstring& text, bool hexAllowed,
                              unsigned long long max) {
    // The size test comes first so that text[1] exists. With hexAllowed, "0x6CD" is read in base
    // 16 as 1741; without it, the scan uses base 10 and "0x6CD" is refused.
    const bool hex = hexAllowed && text.size() > 1 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X');
    const xml::ScannedWhole scanned = xml::scanWhole(text.c_str(), hex ? 16 : 10);
    // The first-digit test refuses leading white space and signs, and the end test refuses a tail,
    // as in "12a".
    if (text.empty() || !xml::isAsciiDigit(text[0]) || scanned.end != text.c_str() + text.size() ||
        scanned.tooLarge(max))
        fail(toUtf8(what) + " is not a number in range: \"" + toUtf8(text) + "\"");
    return scanned.magnitude;
}

unsigned long long numberAttribute(const xml::CXmlNodeElement& element, const wchar_t* name, bool hexAllowed,
                                   unsigned long long max) {
    const std::wstring* value = element.attributeValue(name);
    // Only a missing attribute counts as 0; one that is present but empty reaches readNumber and
    // is refused.
    return value ? readNumber(name, *value, hexAllowed, max) : 0;
}

DWORD dwordAttribute(const xml::CXmlNodeElement& element, const wchar_t* name, bool hexAllowed = false) {
    // The limit passed here is the largest DWORD, so the cast can't cut off digits.
    return static_cast<DWORD>(numberAttribute(element, name, hexAllowed, std::numeric_limits<DWORD>::max()));
}

std::string descriptionBytes(const xml::CXmlNodeElement& adapter) {
    const xml::CXmlNodeElement* description = adapter.firstElement(L"Description");
    const std::wstring* text = description ? elementText(*description) : nullptr;
    std::string bytes;
    // A missing Description, or one without text, gives an empty description and is not an error.
    if (text == nullptr)
        return bytes;
    for (const wchar_t c : *text) {
        // Checked before the cast, which would otherwise drop the high bits. U+00E9 becomes the
        // single byte E9.
        if (static_cast<unsigned>(c) > 0xFFu)
            fail("the Description holds a character above U+00FF");
        bytes += static_cast<char>(c);
    }
    return bytes;
}

RecordedMode readMode(const xml::CXmlNodeElement& element) {
    RecordedMode mode;
    mode.width = dwordAttribute(element, L"width");
    mode.height = dwordAttribute(element, L"height");
    // findElement searches after the given index, and npos starts it from the first child; it
    // returns npos again when no Rate is left.
    for (std::size_t index = element.findElement(xml::CXmlNodeElement::npos, L"Rate");
         index != xml::CXmlNodeElement::npos; index = element.findElement(index, L"Rate")) {
        // A Rate without text is passed on as an empty string, which readNumber refuses.
        const std::wstring* text = elementText(*element.children[index].asElement());
        mode.rates.push_back(static_cast<DWORD>(
            readNumber(L"Rate", text ? *text : std::wstring(), false, std::numeric_limits<DWORD>::max())));
    }
    return mode;
}

}  // namespace

AdapterRecord readAdapterFile(const std::wstring& path) {
    const FileToMemory file(path.c_str());
    const xml::CXmlDocument document(file.data);
    // An empty document has no root, so the pointer is tested before the name.
    if (!document.root || document.root->name != L"Adapter")
        fail("the root element is not Adapter");
    const xml::CXmlNodeElement& adapter = *document.root;

    AdapterRecord facts;
    facts.vendor = dwordAttribute(adapter, L"vendor", true);
    facts.device = dwordAttribute(adapter, L"device", true);
    facts.memory = numberAttribute(adapter, L"memory", false, std::numeric_limits<unsigned long long>::max());
    // The limit of 1 makes readNumber refuse values such as "2".
    facts.fullHdr = numberAttribute(adapter, L"fullHdr", false, 1) != 0;
    facts.levels = dwordAttribute(adapter, L"levels");
    facts.levelsFullHdr = dwordAttribute(adapter, L"levelsFullHdr");
    facts.maxAnisotropy = dwordAttribute(adapter, L"maxAnisotropy");
    facts.description = descriptionBytes(adapter);
    for (std::size_t index = adapter.findElement(xml::CXmlNodeElement::npos, L"Mode");
         index != xml::CXmlNodeElement::npos; index = adapter.findElement(index, L"Mode"))
        facts.modes.push_back(readMode(*adapter.children[index].asElement()));
    return facts;
}
