/*
 * Works on the text of a path alone, never asking the file system: one function cuts it into
 * parts, the other folds ".." parts and joins the rest again.
 */
#include "DocumentPath.h"

#include <boost/tokenizer.hpp>

std::vector<std::wstring> splitPath(const std::wstring& path) {
    typedef boost::char_separator<wchar_t> Separator;
    const boost::tokenizer<Separator, std::wstring::const_iterator, std::wstring> parts(path,
                                                                                        Separator(L"/\\"));
    return std::vector<std::wstring>(parts.begin(), parts.end());
}

std::wstring normalisePath(const std::wstring& path) {
    std::vector<std::wstring> kept;
    for (std::wstring& part : splitPath(path)) {
        // "a/../../b" becomes "../b": the first ".." removes "a", the second finds nothing left to
        // fold and stays.
        if (part == L".." && !kept.empty() && kept.back() != L"..")
            kept.pop_back();
        else
            kept.push_back(std::move(part));
    }
    std::wstring joined;
    for (const std::wstring& part : kept) {
        if (!joined.empty())
            joined += L'/';
        joined += part;
    }
    return joined;
}
