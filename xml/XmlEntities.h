#pragma once

#include <string>

namespace xml {

// The five predefined entities as the writer puts them out.
extern const std::wstring entityAmp;   // "&amp;"
extern const std::wstring entityLt;    // "&lt;"
extern const std::wstring entityGt;    // "&gt;"
extern const std::wstring entityQuot;  // "&quot;"
extern const std::wstring entityApos;  // "&apos;"

}  // namespace xml
