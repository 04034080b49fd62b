/*
 * Runs a probe program in a fresh game folder and turns what it prints back into data that a test
 * can compare. The constructor lays out the folder, a test then writes the settings files it
 * wants, and runProbe starts the program and sorts its output lines into errors, fields and
 * values. Expected fields go through the same pair parser as the printed ones, so both sides are
 * plain string maps.
 */
#include "ModelGame.h"

#include <filesystem>
#include <sstream>

#include "foundation/Utf8.h"
#include "support/ProcessRun.h"

namespace fs = std::filesystem;

namespace {

// "a=1 b=2" as a map.
void readPairs(const std::string& text, std::map<std::string, std::string>& pairs) {
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        // Splits at the first '=' and skips a word that has none. A name given twice keeps its
        // last value, which fieldsWith depends on.
        const std::string::size_type equals = word.find('=');
        if (equals != std::string::npos)
            pairs[word.substr(0, equals)] = word.substr(equals + 1);
    }
}

}  // namespace

ModelGame::ModelGame() : GameFolder(currentTestName()) {
    addTestProgram(L"ModelProbe.exe");
    useLibraryAsRenderer(L"TestRenderer.dll");
    configureRenderer("");
    // Cleared here as well as in the destructor, so that files left by a run that was cut short
    // are not read as this test's settings.
    fs::remove_all(fs::path(sharedDataFolder()));
}

ModelGame::~ModelGame() {
    // With an error_code a failed removal is ignored; an exception leaving a destructor would end
    // the whole test program.
    std::error_code ignored;
    fs::remove_all(fs::path(sharedDataFolder()), ignored);
}

ProbeOutput ModelGame::runProbe(const std::wstring& arguments) const {
    const ProcessResult run = runProcess(L"\"" + programFolder() + L"\\ModelProbe.exe\" " + arguments);
    ProbeOutput output;
    output.exitCode = run.exitCode;
    std::istringstream lines(run.out);
    std::string line;
    bool inSaveError = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        output.lines.push_back(line);
        // Checked before the other forms: after "save error" each remaining line belongs to the
        // message, even one that contains '=' or starts with "error ".
        if (inSaveError)
            output.saveError += (output.saveError.empty() ? "" : "\n") + line;
        else if (line == "save error")
            inSaveError = true;
        else if (line.rfind("error ", 0) == 0)
            output.error = line.substr(6);
        else if (line.rfind("fields ", 0) == 0)
            readPairs(line.substr(7), output.fields);
        else if (line.find('=') != std::string::npos)
            output.values[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    }
    return output;
}

std::wstring ModelGame::sharedFile(const wchar_t* name) const { return sharedDataFolder() + L"\\" + name; }

void ModelGame::writeShared(const wchar_t* name, const std::string& bytes) const {
    fs::create_directories(fs::path(sharedDataFolder()));
    writeFileBytes(fs::path(sharedFile(name)), bytes);
}

void ModelGame::writeDataSettings(const char* rendererFile, const char* soundFile) const {
    if (rendererFile != nullptr)
        writeFileBytes(fs::path(dataFile(L"rcfg.xml")), rendererFile);
    if (soundFile != nullptr)
        writeFileBytes(fs::path(dataFile(L"scfg.xml")), soundFile);
}

std::map<std::string, std::string> fieldsWith(const std::string& changes) {
    std::map<std::string, std::string> fields;
    // The defaults come first so that `changes` can override them: "width=1024" replaces the 800
    // already stored.
    readPairs(
        "width=800 height=600 refreshRate=0 vsync=0 hdrMode=0 antialiasing=0 anisotropy=0 "
        "textureQuality=1 lightmapQuality=2 highSoundQuality=1 " +
            changes,
        fields);
    return fields;
}
