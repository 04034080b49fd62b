/*
 * Pulls three texts out of a small UTF-8 document by plain string search instead of parsing. The
 * file is read whole and converted to UTF-16, then searched from its start for each element, so
 * their order does not matter. Each value is trimmed and then has its entities decoded.
 */
#include "InfoFile.h"

#include <cstdio>
#include <vector>

#include <windows.h>

namespace {

bool readUtf8File(const wchar_t* path, std::wstring& text) {
    std::FILE* file = _wfopen(path, L"rb");
    if (file == nullptr)
        return false;
    std::vector<char> bytes;
    char chunk[4096];
    std::size_t count;
    while ((count = std::fread(chunk, 1, sizeof(chunk), file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + count);
    std::fclose(file);

    std::size_t start = 0;
    // A byte order mark would otherwise become the first character of the text.
    if (bytes.size() >= 3 && bytes[0] == '\xEF' && bytes[1] == '\xBB' && bytes[2] == '\xBF')
        start = 3;
    const int length = static_cast<int>(bytes.size() - start);
    // MultiByteToWideChar fails on a length of 0, so an empty file is answered here as a
    // successful read of no text.
    if (length == 0) {
        text.clear();
        return true;
    }
    // The first call only measures, and it rejects malformed UTF-8; the second then fills a string
    // of exactly that size.
    const int wide =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data() + start, length, nullptr, 0);
    if (wide == 0)
        return false;
    text.assign(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data() + start, length, &text[0], wide);
    return true;
}

// The five predefined entities; anything else is kept as written.
std::wstring decodeEntities(const std::wstring& text) {
    static const struct {
        const wchar_t* entity;
        wchar_t character;
    } kEntities[] = {
        {L"&lt;", L'<'}, {L"&gt;", L'>'}, {L"&quot;", L'"'}, {L"&apos;", L'\''}, {L"&amp;", L'&'}};
    std::wstring decoded;
    // One pass that never looks again at its own output: "&amp;lt;" becomes "&lt;", not "<".
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& e : kEntities) {
            const std::wstring entity = e.entity;
            if (text.compare(i, entity.size(), entity) == 0) {
                decoded += e.character;
                i += entity.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            decoded += text[i++];
    }
    return decoded;
}

bool elementText(const std::wstring& document, const std::wstring& name, std::wstring& text) {
    // The tag must match exactly; one with attributes or blanks inside is not found.
    const std::wstring open = L"<" + name + L">";
    const std::wstring close = L"</" + name + L">";
    const std::size_t start = document.find(open);
    if (start == std::wstring::npos)
        return false;
    const std::size_t end = document.find(close, start + open.size());
    if (end == std::wstring::npos)
        return false;
    std::wstring raw = document.substr(start + open.size(), end - start - open.size());
    const std::size_t first = raw.find_first_not_of(L" \t\r\n");
    const std::size_t last = raw.find_last_not_of(L" \t\r\n");
    // An element of blanks alone gives an empty text and still counts as present.
    raw = first == std::wstring::npos ? std::wstring() : raw.substr(first, last - first + 1);
    text = decodeEntities(raw);
    return true;
}

}  // namespace

// Stops at the first failure: when only Title is missing, company and product are already
// overwritten, so use info only after true.
bool readInfoFile(const wchar_t* path, InfoFile& info) {
    std::wstring document;
    return readUtf8File(path, document) && elementText(document, L"Company", info.company) &&
           elementText(document, L"Product", info.product) && elementText(document, L"Title", info.title);
}
