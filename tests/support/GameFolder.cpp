/*
 * Builds a game folder on disk beside the test programs' folder and lets a test change it before
 * or between runs. The constructor works out the paths, clears what an earlier run left, lays out
 * the default files and sets the registry value. The later changes to files come down to writing
 * bytes, copying a file or removing one, so the methods are const: they change the disk and the
 * registry, not the object. The record readers turn log files in the program folder into lines
 * that a test can compare.
 */
#include "support/GameFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>
#include <shlobj.h>

#include "foundation/Paths.h"
#include "foundation/ShellFolders.h"
#include "foundation/Utf8.h"
#include "support/FileBytes.h"

namespace fs = std::filesystem;

namespace {

// The program folder of this build's width, as the game folder ships it.
#if defined(_WIN64)
const wchar_t kProgramFolder[] = L"\\bin\\win64";
#else
const wchar_t kProgramFolder[] = L"\\bin\\win32";
#endif

}  // namespace

std::vector<std::wstring> recordLines(const std::wstring& path) {
    // A missing file gives no lines rather than an error. Binary mode keeps a carriage return
    // before a newline as the last character of its line.
    std::ifstream file(fs::path(path), std::ios::binary);
    std::vector<std::wstring> lines;
    std::string line;
    while (std::getline(file, line))
        lines.push_back(fromUtf8(line.c_str()));
    return lines;
}

GameFolder::GameFolder(const std::wstring& name) : product_(name), testPrograms_(getModuleFolder()) {
    // The folder lies next to the test programs' own: with these in C:\out\tests, the name
    // "Sheet.opens" gives C:\out\e2e\Sheet.opens. The same name serves as the product, so folder,
    // registry key and data folders differ from test to test together.
    root_ = getFullPath(combinePath(testPrograms_, L"..\\e2e\\" + name));
    programFolder_ = root_ + kProgramFolder;
    dataFolder_ = root_ + L"\\data";
    // This has to come before the copying: copy_file without an overwrite option throws when its
    // target exists. A folder that is not there yet is no error.
    fs::remove_all(fs::path(root_));
    fs::create_directories(fs::path(programFolder_));
    fs::create_directories(fs::path(dataFolder_));

    fs::copy_file(fs::path(testPrograms_ + L"\\Game.exe"), fs::path(gameExe()));
    useLibraryAsGameModule(L"TestGameModule.dll");
    configureModule("");
    writeData(L"config.xml", "<Config/>");
    writeData(L"game.xml", "<Game/>");
    setFirstRun(0);
}

void GameFolder::writeData(const wchar_t* file, const std::string& text) const {
    writeFileBytes(dataFolder_ + L"\\" + file, text);
}

void GameFolder::removeData(const wchar_t* file) const { fs::remove(fs::path(dataFolder_ + L"\\" + file)); }

std::optional<std::string> GameFolder::readData(const wchar_t* file) const {
    return readFileIfAny(dataFolder_ + L"\\" + file);
}

void GameFolder::writeProgramFile(const wchar_t* file, const std::string& text) const {
    writeFileBytes(programFolder_ + L"\\" + file, text);
}

void GameFolder::configureModule(const std::string& lines) const {
    // Each call writes the file anew, so lines from an earlier call are gone, while company,
    // product and title are there every time. Several settings go into one call, separated by
    // newlines.
    writeProgramFile(L"testmodule.ini", "company=" + toUtf8(company()) + "\nproduct=" + toUtf8(product_) +
                                            "\ntitle=" + toUtf8(title()) + "\n" + lines + "\n");
}

void GameFolder::useLibrary(const std::wstring& path, const wchar_t* as) const {
    // Removed first: overwriting copies fail on this platform's file system library.
    fs::remove(fs::path(programFolder_ + L"\\" + as));
    fs::copy_file(fs::path(path), fs::path(programFolder_ + L"\\" + as));
}

void GameFolder::copyTestProgram(const wchar_t* file, const wchar_t* as) const {
    useLibrary(testPrograms_ + L"\\" + file, as);
}

void GameFolder::useLibraryAsGameModule(const wchar_t* library) const {
    copyTestProgram(library, L"GameModule.dll");
}

void GameFolder::useImagesWithoutDwarf() const {
    copyTestProgram(L"dwarf-free\\Game.exe", L"Game.exe");
    copyTestProgram(L"dwarf-free\\Game.pdb", L"Game.pdb");
    copyTestProgram(L"dwarf-free\\TestGameModule.dll", L"GameModule.dll");
    // The library is renamed but its database is not, because an image records the name of its own
    // database and symbol lookup goes by that.
    copyTestProgram(L"dwarf-free\\TestGameModule.pdb", L"TestGameModule.pdb");
}

void GameFolder::useGarbageAsGameModule() const { writeProgramFile(L"GameModule.dll", "this is no library"); }

void GameFolder::removeGameModule() const { fs::remove(fs::path(programFolder_ + L"\\GameModule.dll")); }

void GameFolder::useLibraryAsRenderer(const wchar_t* library) const {
    copyTestProgram(library, L"RendererD3D.dll");
}

void GameFolder::removeRenderer() const { fs::remove(fs::path(programFolder_ + L"\\RendererD3D.dll")); }

void GameFolder::configureRenderer(const std::string& lines) const {
    writeProgramFile(L"testrenderer.ini", lines + "\n");
}

std::wstring GameFolder::addTestProgram(const wchar_t* program) const {
    copyTestProgram(program, program);
    return programFolder_ + L"\\" + program;
}

void GameFolder::addStandInConfig(const std::string& lines) const {
    copyTestProgram(L"StandInConfig.exe", L"config.exe");
    writeProgramFile(L"standin.ini", lines + "\n");
}

void GameFolder::addConfigUtility(const std::string& rendererLines) const {
    addTestProgram(L"config.exe");
    // The renderer library and its settings are replaced here too, so a test that wants another
    // renderer must choose it after this call.
    useLibraryAsRenderer(L"TestRenderer.dll");
    configureRenderer(rendererLines);
}

std::wstring GameFolder::sharedDataFolder() const {
    std::wstring folder;
    if (!getSharedDataFolder(company(), product_, folder))
        throw std::runtime_error("no common application data folder");
    return folder;
}

std::wstring GameFolder::userFolder() const {
    std::wstring documents;
    if (!getShellFolder(CSIDL_PERSONAL, documents))
        throw std::runtime_error("no documents folder");
    return combinePath(documents, L"My Games\\" + product_);
}

void GameFolder::setFirstRun(DWORD value) const {
    HKEY key;
    // An existing key is opened rather than refused, so the value can be set repeatedly. Writing
    // below HKEY_LOCAL_MACHINE takes the right to do so; without it this throws, and with it the
    // constructor, which calls this method.
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, registryKey().c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        throw std::runtime_error("cannot create the registry key");
    RegSetValueExW(key, L"FirstRun", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    RegCloseKey(key);
}

// The result is dropped, so a key that is already gone does not matter.
void GameFolder::removeRegistryKey() const { RegDeleteTreeW(HKEY_LOCAL_MACHINE, registryKey().c_str()); }

std::optional<DWORD> GameFolder::firstRun() const {
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (RegGetValueW(HKEY_LOCAL_MACHINE, registryKey().c_str(), L"FirstRun", RRF_RT_REG_DWORD, nullptr,
                     &value, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

std::vector<std::wstring> GameFolder::moduleRecord() const {
    return recordLines(programFolder_ + L"\\module.log");
}

std::vector<std::wstring> GameFolder::configRecord() const {
    return recordLines(programFolder_ + L"\\config.log");
}

std::vector<std::wstring> GameFolder::rendererRecord() const {
    return recordLines(programFolder_ + L"\\renderer.log");
}

std::wstring currentTestName() {
    // Must be called while a test runs: outside one, googletest has no current test and gives null
    // here.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Parameterized tests have slashes in their names, which would split the folder name:
    // "Exits/Sheet.closes/0" becomes "Exits_Sheet.closes_0".
    std::replace(name.begin(), name.end(), '/', '_');
    return fromUtf8(name.c_str());
}

std::vector<std::wstring> linesStartingWith(const std::vector<std::wstring>& record,
                                            const std::vector<std::wstring>& prefixes) {
    std::vector<std::wstring> lines;
    for (const std::wstring& line : record) {
        for (const std::wstring& prefix : prefixes) {
            // A line shorter than the prefix compares unequal, and an empty prefix matches every
            // line.
            if (line.compare(0, prefix.size(), prefix) == 0) {
                lines.push_back(line);
                // One match is enough: with the prefixes "run" and "run 1", the line "run 12" is
                // still taken once.
                break;
            }
        }
    }
    return lines;
}
