#pragma once

#include <string>

// Folders the system keeps per machine or per user, as both programs find them.

// A shell folder such as CSIDL_COMMON_APPDATA or CSIDL_PERSONAL; false when the system cannot
// tell.
bool getShellFolder(int csidl, std::wstring& folder);

// The game's settings folder shared by all users: <common application data>\<company>\<product>.
// False when the system cannot tell where the common application data folder is.
bool getSharedDataFolder(const std::wstring& company, const std::wstring& product, std::wstring& folder);
