#pragma once

#include <optional>
#include <string>
#include <vector>

#include <windows.h>

// A fresh game folder for one end-to-end test, laid out as it ships: <root>\bin\win32 (or win64,
// by the build's width) holds Game.exe and the test game module (as GameModule.dll), and on
// request the test renderer library (as RendererD3D.dll) and further test programs; <root>\data
// the documents. Its registry key (company "E2E Company", product = the folder's name) is marked
// as started before, so the game runs unless a test says otherwise.
class GameFolder {
public:
    // `name` is made unique to the running test.
    explicit GameFolder(const std::wstring& name);

    std::wstring root() const { return root_; }
    std::wstring programFolder() const { return programFolder_; }
    std::wstring dataFolder() const { return dataFolder_; }
    std::wstring gameExe() const { return programFolder_ + L"\\Game.exe"; }
    std::wstring configExe() const { return programFolder_ + L"\\config.exe"; }
    std::wstring company() const { return L"E2E Company"; }
    std::wstring product() const { return product_; }
    std::wstring title() const { return L"E2E Title " + product_; }
    std::wstring registryKey() const { return L"Software\\" + company() + L"\\" + product_; }

    // data\<file> with `text` (UTF-8).
    void writeData(const wchar_t* file, const std::string& text) const;
    void removeData(const wchar_t* file) const;
    // The exact bytes of data\<file>; nothing when there is no such file.
    std::optional<std::string> readData(const wchar_t* file) const;
    // Further "key=value" lines for the test game module (see TestGameModule.c).
    void configureModule(const std::string& lines) const;
    // GameModule.dll becomes a copy of `library` from the test programs' folder, or garbage
    // bytes, or is removed.
    void useLibraryAsGameModule(const wchar_t* library) const;
    void useGarbageAsGameModule() const;
    // Game.exe and the test game module (as GameModule.dll) become copies without their DWARF,
    // each with its program database beside it: only those can name their code, as on Windows.
    void useImagesWithoutDwarf() const;
    void removeGameModule() const;
    // RendererD3D.dll becomes a copy of `library` from the test programs' folder, or is removed.
    void useLibraryAsRenderer(const wchar_t* library) const;
    void removeRenderer() const;
    // The test renderer library's "key=value" lines (see TestRenderer.c).
    void configureRenderer(const std::string& lines) const;
    // A copy of the file at `path` (a library built elsewhere) in the program folder, as `as`.
    void useLibrary(const std::wstring& path, const wchar_t* as) const;
    // A copy of `program` from the test programs' folder; returns its path.
    std::wstring addTestProgram(const wchar_t* program) const;
    // Puts the stand-in settings utility in as config.exe, set up with "key=value" `lines`.
    void addStandInConfig(const std::string& lines) const;
    // Puts the real settings utility in, config.exe, with the test renderer library as
    // RendererD3D.dll, set up with "key=value" `rendererLines`.
    void addConfigUtility(const std::string& rendererLines) const;

    // The game's folder in the common application data folder.
    std::wstring sharedDataFolder() const;
    // The game's folder in the user's documents, where crash reports go once the launcher
    // knows the product.
    std::wstring userFolder() const;

    void setFirstRun(DWORD value) const;
    void removeRegistryKey() const;
    // "FirstRun" of the game's key; nothing when the key or a REG_DWORD value is missing.
    std::optional<DWORD> firstRun() const;

    // What the test game module, the stand-in utility and the test renderer library recorded,
    // line by line.
    std::vector<std::wstring> moduleRecord() const;
    std::vector<std::wstring> configRecord() const;
    std::vector<std::wstring> rendererRecord() const;

private:
    void writeProgramFile(const wchar_t* file, const std::string& text) const;
    void copyTestProgram(const wchar_t* file, const wchar_t* as) const;

    std::wstring product_;
    std::wstring root_;
    std::wstring programFolder_;
    std::wstring dataFolder_;
    std::wstring testPrograms_;
};

// The running test's suite and name, fit to name its game folder.
std::wstring currentTestName();

// The lines of a record file written by a test double (UTF-8, one event a line).
std::vector<std::wstring> recordLines(const std::wstring& path);

// The lines of `record` that start with one of `prefixes`, in order.
std::vector<std::wstring> linesStartingWith(const std::vector<std::wstring>& record,
                                            const std::vector<std::wstring>& prefixes);
