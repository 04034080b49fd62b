/*
 * Formats a log entry as one line: "Game running" at level 1 becomes "[game 1] Game running".
 */
#include "CGameLog.h"

#include <string>

#include <windows.h>

void CGameLog::write(const char* text, int level) {
    const std::string line = "[game " + std::to_string(level) + "] " + text + "\n";
    OutputDebugStringA(line.c_str());
}
