// The settings files on any bytes, as the settings utility reads and saves them: the first byte
// says whether the rest is "rcfg.xml" or "scfg.xml". Besides surviving, a save must read back as
// the very settings that were saved, keep every other name, value and text of the file, and
// saving the same settings twice gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>

#include "config/SettingsFiles.h"
#include "xml/ClassicChars.h"
#include "xml/ParseError.h"
#include "xml/XmlDocument.h"
#include "xml/XmlNodeElement.h"
#include "xml/XmlNodeText.h"

namespace {

struct Settings {
    RendererSettings renderer;
    bool highSoundQuality = true;
};

bool operator==(const RendererSettings& a, const RendererSettings& b) {
    return a.width == b.width && a.height == b.height && a.refreshRate == b.refreshRate &&
           a.vsync == b.vsync && a.hdrMode == b.hdrMode && a.antialiasing == b.antialiasing &&
           a.anisotropy == b.anisotropy && a.textureQuality == b.textureQuality &&
           a.lightmapQuality == b.lightmapQuality;
}

Settings read(const xml::CXmlNodeElement& root, bool sound) {
    Settings settings;
    if (sound)
        readSoundSettings(root, settings.highSoundQuality);
    else
        readRendererSettings(root, settings.renderer);
    return settings;
}

void appendVisible(const std::wstring& text, std::wstring& out) {
    for (wchar_t c : text) {
        if (!xml::isClassicSpace(c))
            out += c;
    }
}

// The names, values and texts of a tree in document order without their white space: what a
// save must keep. (White space may be trimmed or joined at line breaks, and a text that a dropped
// comment split in two is read back as one.)
void appendContent(const xml::CXmlNodeElement& element, std::wstring& out) {
    appendVisible(element.name, out);
    for (const xml::CXmlAttribute& attribute : element.attributes) {
        appendVisible(attribute.name, out);
        appendVisible(attribute.value, out);
    }
    for (const xml::CXmlNode& child : element.children) {
        if (const xml::CXmlNodeElement* childElement = child.asElement())
            appendContent(*childElement, out);
        else
            appendVisible(child.asText()->text, out);
    }
}

// The bytes the utility saves; throws when the document cannot be written in its encoding.
std::string save(xml::CXmlDocument& document, const Settings& settings, bool sound) {
    if (sound)
        writeSoundSettings(settings.highSoundQuality, *document.root);
    else
        writeRendererSettings(settings.renderer, *document.root);
    std::ostringstream bytes;
    document.writeTo(bytes);
    return bytes.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const bool sound = (data[0] & 1) != 0;
    const char* begin = reinterpret_cast<const char*>(data + 1);
    xml::CXmlDocument document;
    try {
        document.parse(begin, begin + size - 1);
    } catch (const xml::parse_error&) {
        return 0;  // counts as no file
    }
    if (!document.root)
        return 0;
    const Settings settings = read(*document.root, sound);
    std::string saved;
    try {
        saved = save(document, settings, sound);
    } catch (const std::exception&) {
        // Text a legacy file cannot hold (it keeps to 7-bit characters): the utility's save fails
        // and says so, the old file stays.
        return 0;
    }

    xml::CXmlDocument reread;
    reread.parse(saved.data(), saved.data() + saved.size());  // a parse error is a finding
    if (!reread.root)
        __builtin_trap();
    const Settings again = read(*reread.root, sound);
    if (!(again.renderer == settings.renderer) || again.highSoundQuality != settings.highSoundQuality)
        __builtin_trap();
    std::wstring kept, readBack;
    appendContent(*document.root, kept);
    appendContent(*reread.root, readBack);
    if (readBack != kept)
        __builtin_trap();
    // The same settings saved again change nothing. (What was read back need not save to the
    // same bytes: a text that a dropped comment split in two is saved as two texts and read back
    // as one.)
    if (save(document, settings, sound) != saved)
        __builtin_trap();
    return 0;
}
