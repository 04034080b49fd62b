#pragma once

#include <string>

// Where the fixture (build-outside.sh) left the libraries built outside the tree and the sample
// data: <build>\kit-test.
std::wstring outsideBuilds();
