#pragma once

#include <string>

#include "tools/xmlcheck/RecordedRendererDesc.h"

// An adapter described in an XML file, so that the profile table can be tried against
// adapters that are not in this machine:
//
//   <Adapter vendor="4318" device="0x6CD" memory="1024" fullHdr="1" levels="3"
//            levelsFullHdr="2" maxAnisotropy="16">
//     <Description>the adapter's description</Description>
//     <Mode width="1280" height="1024"><Rate>60</Rate><Rate>75</Rate></Mode>
//   </Adapter>
//
// "vendor" and "device" are decimal, or hexadecimal after "0x"; "memory", "levels",
// "levelsFullHdr" and "maxAnisotropy" are decimal ("memory" 64-bit, the others 32-bit);
// "fullHdr" is "0" or "1". A missing attribute counts as 0. The description's characters
// U+0000..U+00FF stand for the bytes of those values. Modes and their rates (each rate the text
// of a "Rate" element) are reported in file order. Other elements and attributes are ignored.
//
// Throws std::runtime_error (or the file loader's exception) when the file cannot be read or
// does not follow this form.
AdapterRecord readAdapterFile(const std::wstring& path);
