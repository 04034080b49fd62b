/*
 * Builds the folder in steps that depend on their order: the old folder goes first, programs and
 * data are copied, then info.xml is overwritten with the bench's names and the renderer library is
 * swapped if one is given. Last, the shared folder belonging to those same names is removed. A
 * failing step throws, so no half-built object reaches the caller.
 */
#include "BenchGameFolder.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "foundation/ShellFolders.h"
#include "foundation/Utf8.h"

namespace fs = std::filesystem;

namespace {

#if defined(_WIN64)
const char kTarget[] = "win64";
#else
const char kTarget[] = "win32";
#endif

const wchar_t kCompany[] = L"Sample Studio";
const wchar_t kProduct[] = L"Startup Bench";

// What the settings utility saves.
bool isSavedSettings(const fs::path& file) {
    const std::wstring name = file.filename().wstring();
    return name == L"rcfg.xml" || name == L"scfg.xml";
}

// File by file into a folder made fresh: copies over existing files fail on this platform's
// file system library.
void copyFiles(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    // Not recursive: subfolders of `from` are skipped.
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        if (entry.is_regular_file() && !isSavedSettings(entry.path()))
            fs::copy_file(entry.path(), to / entry.path().filename());
    }
}

// The game's names in place of the sample's own.
void writeInfo(const fs::path& file) {
    std::ofstream info(file, std::ios::binary | std::ios::trunc);
    info << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Info>\n  <Company>" << toUtf8(kCompany)
         << "</Company>\n  <Product>" << toUtf8(kProduct) << "</Product>\n  <Title>" << toUtf8(kProduct)
         << "</Title>\n</Info>\n";
    // A failed open or write only sets the stream's state, so one check after the last write
    // covers both.
    if (!info)
        throw std::runtime_error("cannot write " + toUtf8(file.wstring()));
}

}  // namespace

BenchGameFolder::BenchGameFolder(const std::wstring& root, const std::wstring& builtGame,
                                 const std::wstring& renderer) {
    const fs::path game(root);
    const fs::path programs = game / L"bin" / kTarget;
    // Deletes whatever is at `root`, so the caller must pass a folder that holds nothing else.
    fs::remove_all(game);
    copyFiles(fs::path(builtGame) / L"bin" / kTarget, programs);
    copyFiles(fs::path(builtGame) / L"data", game / L"data");
    writeInfo(game / L"data" / L"info.xml");
    programFolder_ = programs.wstring();
    if (!renderer.empty()) {
        const fs::path library = programs / L"RendererD3D.dll";
        // copy_file without options fails when its target exists; remove accepts a missing one.
        fs::remove(library);
        fs::copy_file(fs::path(renderer), library);
    }

    std::wstring shared;
    if (!getSharedDataFolder(kCompany, kProduct, shared))
        throw std::runtime_error("no common application data folder");
    fs::remove_all(fs::path(shared));
}

const char* BenchGameFolder::target() { return kTarget; }
