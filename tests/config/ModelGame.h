#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/FileBytes.h"
#include "support/GameFolder.h"

// What one run of the model probe printed (see ModelProbe.cpp).
struct ProbeOutput {
    unsigned long exitCode = 0;
    std::string error;                          // the start-up failure's text, or empty
    std::string saveError;                      // the failed save's text (lines joined by '\n'), or empty
    std::map<std::string, std::string> fields;  // from the "fields" line
    std::map<std::string, std::string> values;  // the other "name=value" lines
    std::vector<std::string> lines;             // everything, line by line
};

// A fresh game folder for the settings model: the game folder of the end-to-end tests with the
// model probe and the test renderer library (as RendererD3D.dll) beside the test game module,
// no settings files and no profiles table, and an empty shared data folder.
class ModelGame : public GameFolder {
public:
    ModelGame();
    ~ModelGame();

    // Builds the model in the game folder and works through `arguments`.
    ProbeOutput runProbe(const std::wstring& arguments = std::wstring()) const;

    // Settings files in the data folder or the shared data folder; read and write them with
    // readFileBytes and writeFileBytes.
    std::wstring dataFile(const wchar_t* name) const { return dataFolder() + L"\\" + name; }
    std::wstring sharedFile(const wchar_t* name) const;
    void writeShared(const wchar_t* name, const std::string& bytes) const;
    // "rcfg.xml" and "scfg.xml" in the data folder, each unless null.
    void writeDataSettings(const char* rendererFile, const char* soundFile) const;
};

// The probe's fields line as a map: the model's defaults with `changes` ("name=value ...").
std::map<std::string, std::string> fieldsWith(const std::string& changes);
