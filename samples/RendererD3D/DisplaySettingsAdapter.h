#pragma once

#include <string>

#include "AdapterFacts.h"

// Reads the primary display from the window system's display settings and display device, for
// systems without Direct3D 9. These cannot tell video memory, HDR, multisampling or
// anisotropy: memory stays 0 (unknown), no full HDR, antialiasing off only, anisotropy 1.
void readDisplaySettingsAdapter(AdapterFacts& facts);

// The vendor and device of a device id such as "PCI\VEN_10DE&DEV_06CD&SUBSYS_...": the
// hexadecimal numbers after "VEN_" and "DEV_"; each 0 when missing or not a number.
void parsePciIds(const std::wstring& deviceId, DWORD& vendorId, DWORD& deviceIdNumber);
