#pragma once

#include <string>
#include <vector>

// autodetect PROFILES ADAPTER: chooses renderer settings from the profile table PROFILES for the
// adapter described in the file ADAPTER (the form is in tools/xmlcheck/AdapterFile.h), exactly as the
// settings utility does; prints one line of compact JSON:
// {"profile":I,"by":"ids"|"description","width":W,"height":H,"refreshRate":R,"vsync":BOOL,
//  "hdrMode":M,"antialiasing":A,"anisotropy":N,"textureQuality":T,"lightmapQuality":L}
// where I counts the root's element children from 0; "profile" and "by" are null when no
// profile fitted (a missing or malformed PROFILES included) and the fallback was taken.
int runAutodetect(const std::vector<std::wstring>& arguments);
