#pragma once

#include <string>

namespace xml {

// One attribute of an element, as read: value folded and references decoded.
struct CXmlAttribute {
    std::wstring name;
    std::wstring value;
    // The attribute stood on a line of its own inside its start tag; writing keeps it there.
    bool onNewLine = false;
};

}  // namespace xml
