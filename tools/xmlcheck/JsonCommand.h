#pragma once

#include <string>
#include <vector>

// json FILE: reads FILE as the programs do; prints the document as compact JSON:
// {"utf8":BOOL,"root":ELEMENT_OR_null}, an element being
// {"element":NAME,"row":R,"column":C,"attributes":[[NAME,VALUE,ONNEWLINE],...],"children":[...]}
// and a text {"text":TEXT,"row":R,"column":C}, with 0-based rows and columns.
int runJson(const std::vector<std::wstring>& arguments);
