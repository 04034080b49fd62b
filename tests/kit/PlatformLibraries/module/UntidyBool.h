#pragma once

#include "xml/view/IXmlReader.h"

// node->findChildIndex(name, after, false), called through the raw slot with the argument's
// slot as the platform compiler may leave it: a bool is its lowest byte, and the compiler need
// not clear the rest of the stack slot (i686) or register (x86-64). Here the rest is all ones,
// so a callee that tests more than the byte searches case-sensitively.
int findChildIndexCaseBlind(IXmlReaderNode* node, const wchar_t* name, int after);
