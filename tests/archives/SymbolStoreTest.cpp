// The symbols archive as a symbol store: a debugger or crash processor pointed at its folder
// finds the images that players run, and their program databases, by what a minidump records of
// each module (the image's time stamp and size in memory, the database's GUID and age).

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "foundation/Paths.h"
#include "support/FileBytes.h"
#include "support/PeImage.h"

namespace {

namespace fs = std::filesystem;

const wchar_t* const kShippedImages[] = {L"Game.exe", L"config.exe", L"GameModule.dll", L"RendererD3D.dll"};

// The archives as the fixture unpacked them (tests/archives/unpack-archives.sh).
fs::path unpacked(const std::string& archive) {
    return fs::path(getFullPath(combinePath(getModuleFolder(), L"..\\archives-test"))) /
           (archive + "-" GAME_VERSION "-" GAME_TARGET);
}

// Where the store keeps an image: its time stamp as 8 hexadecimal digits, then its size in
// memory without leading zeros.
fs::path imageKey(const PeImage& image) {
    char key[32];
    std::snprintf(key, sizeof key, "%08X%x", static_cast<unsigned>(image.timeDateStamp),
                  static_cast<unsigned>(image.sizeOfImage));
    return key;
}

// Where the store keeps a program database: the GUID's fields as fixed-width hexadecimal
// digits, then the age without leading zeros.
fs::path databaseKey(const PeImage& image) {
    const GUID& guid = image.programDatabaseGuid;
    char key[48];
    std::snprintf(key, sizeof key, "%08X%04X%04X%02X%02X%02X%02X%02X%02X%02X%02X%X",
                  static_cast<unsigned>(guid.Data1), guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1],
                  guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7],
                  static_cast<unsigned>(image.programDatabaseAge));
    return key;
}

class SymbolStore : public ::testing::Test {
protected:
    const fs::path player_ = unpacked("game") / "bin" / GAME_TARGET;
    const fs::path store_ = unpacked("game-symbols");
};

TEST_F(SymbolStore, HoldsEachShippedImageAndDatabaseUnderItsMinidumpKeysAndNothingElse) {
    std::set<fs::path> expected;
    for (const wchar_t* name : kShippedImages) {
        const PeImage image = readPeImage((player_ / name).wstring());
        ASSERT_FALSE(image.programDatabase.empty()) << name;
        const fs::path database = image.programDatabase;
        expected.insert(fs::path(name) / imageKey(image) / name);
        expected.insert(database / databaseKey(image) / database);
    }
    std::set<fs::path> stored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(store_)) {
        if (entry.is_regular_file())
            stored.insert(entry.path().lexically_relative(store_));
    }
    EXPECT_EQ(stored, expected);
}

// The store serves the dumps of the players' images: it keeps those very files, each with the
// database the player's folder has beside it.
TEST_F(SymbolStore, KeepsTheImagesAndDatabasesThatPlayersGet) {
    for (const wchar_t* name : kShippedImages) {
        const fs::path shipped = player_ / name;
        const PeImage image = readPeImage(shipped.wstring());
        const fs::path database = image.programDatabase;
        // Compared whole, not printed: megabytes each.
        EXPECT_TRUE(readFileBytes(store_ / name / imageKey(image) / name) == readFileBytes(shipped))
            << shipped;
        EXPECT_TRUE(readFileBytes(store_ / database / databaseKey(image) / database) ==
                    readFileBytes(player_ / database))
            << database;
    }
}

}  // namespace
