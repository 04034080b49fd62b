#include "UntidyBool.h"

namespace {

// The slot's type with the bool widened to its whole argument slot; clang accepts the member
// calling convention on a plain function pointer.
#if defined(_M_IX86)
using WideBool = unsigned int;
using FindChildIndexSlot = int(__thiscall*)(IXmlReaderNode* self, const wchar_t* name, int after,
                                            WideBool caseSensitive);
#else
using WideBool = unsigned long long;
using FindChildIndexSlot = int (*)(IXmlReaderNode* self, const wchar_t* name, int after,
                                   WideBool caseSensitive);
#endif

const int kFindChildIndexSlot = 7;

}  // namespace

int findChildIndexCaseBlind(IXmlReaderNode* node, const wchar_t* name, int after) {
    void** const table = *reinterpret_cast<void***>(node);
    const auto slot = reinterpret_cast<FindChildIndexSlot>(table[kFindChildIndexSlot]);
    const WideBool falseWithUpperBitsSet = ~static_cast<WideBool>(0xFF);
    return slot(node, name, after, falseWithUpperBitsSet);
}
