/*
 * Defines the shared wide-string constants for the escaped forms of XML's reserved characters.
 */
#include "XmlEntities.h"

namespace xml {

const std::wstring entityAmp = L"&amp;";
const std::wstring entityLt = L"&lt;";
const std::wstring entityGt = L"&gt;";
const std::wstring entityQuot = L"&quot;";
const std::wstring entityApos = L"&apos;";

}  // namespace xml
