#pragma once

#include <string>

// A fresh game folder for timing the settings utility's start, laid out as it ships: the
// programs of the build's game folder in <root>\bin\<target>, its data in <root>\data. Saved
// settings are left behind and the game gets a name of its own, whose shared settings folder
// is emptied, so that every start chooses its settings automatically as a first start does.
class BenchGameFolder {
public:
    // `builtGame` is the build's game folder; `renderer`, when not empty, replaces the sample
    // renderer library.
    BenchGameFolder(const std::wstring& root, const std::wstring& builtGame, const std::wstring& renderer);

    std::wstring configExe() const { return programFolder_ + L"\\config.exe"; }
    // The build's target, which names the program folder: "win32" or "win64".
    static const char* target();

private:
    std::wstring programFolder_;
};
