#pragma once

// Creates the folders above the file `path` that do not exist yet, so that a report can be
// written into a user folder that nothing has made so far. Needs no heap: it runs in the crash
// filter. Failures are left to the creation of the file itself.
void createParentFolders(const wchar_t* path);
