#include "FileOpen.h"

#include <share.h>

std::FILE* openForSharedReading(const wchar_t* path) {
    // Others may read the file while we do, but nobody may change it under us.
    return _wfsopen(path, L"rb", _SH_DENYWR);
}
