#pragma once

#include <string>
#include <vector>

// view FILE [SECONDARY]: builds the view of FILE that game modules get, following references
// from FILE's folder and then from SECONDARY; prints the view's root as compact JSON:
// {"name":NAME,"text":TEXT,"attributes":[[NAME,VALUE],...],"children":[...]}.
int runView(const std::vector<std::wstring>& arguments);
