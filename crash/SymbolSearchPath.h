#pragma once

class CBoundedText;

// Where the debugging library looks for symbol files: ".", the executable's folder, the values
// of _NT_SYMBOL_PATH and _NT_ALTERNATE_SYMBOL_PATH, and SYSTEMROOT and its System32 folder,
// separated by ";". An entry that does not fit whole (in its 260-byte value buffer or in the
// path) is left out rather than cut into the name of another folder.
void buildSearchPath(CBoundedText& path);
