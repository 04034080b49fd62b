/*
 * Checks the symbol search path that buildSearchPath puts together from the executable's folder
 * and three environment variables. The tests set those variables through a guard object that
 * restores them when the test ends, and choose the buffer's capacity to see which entries are left
 * out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>

#include "crash/BoundedText.h"
#include "crash/SymbolSearchPath.h"

namespace {

// Sets environment variables for one test and puts the old values back.
class CEnvironment final {
public:
    ~CEnvironment() {
        // Restoring runs backwards, so a variable set twice ends up with the value saved first,
        // the one from before the test.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            SetEnvironmentVariableA(it->name.c_str(), it->wasSet ? it->value.c_str() : nullptr);
    }
    void set(const char* name, const char* value) {
        char old[32768];
        const DWORD length = GetEnvironmentVariableA(name, old, sizeof old);
        saved_.push_back({name, std::string(old, length), length > 0});
        SetEnvironmentVariableA(name, value);
    }

private:
    struct Saved {
        std::string name;
        std::string value;
        bool wasSet;
    };
    std::vector<Saved> saved_;
};

std::string executableFolder() {
    char name[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, name, MAX_PATH);
    std::string folder(name, length);
    return folder.substr(0, folder.find_last_of('\\'));
}

std::string searchPath(std::size_t capacity) {
    std::vector<char> buffer(capacity);
    CBoundedText path(buffer.data(), buffer.size());
    buildSearchPath(path);
    return path.text();
}

TEST(SymbolSearchPath, ListsTheFoldersInOrder) {
    CEnvironment environment;
    environment.set("_NT_SYMBOL_PATH", "C:\\symbols");
    environment.set("_NT_ALTERNATE_SYMBOL_PATH", nullptr);
    environment.set("SYSTEMROOT", "C:\\windows");
    EXPECT_EQ(searchPath(1024), ".;" + executableFolder() + ";C:\\symbols;C:\\windows;C:\\windows\\System32");
}

TEST(SymbolSearchPath, LeavesOutWhatDoesNotFitWhole) {
    const std::string tooLong(300, 'x');
    // The drive and 256 letters make 259 characters, the most that a MAX_PATH buffer holds beside
    // its terminator; the 300 above are too many.
    const std::string longest = "C:\\" + std::string(256, 'a');
    CEnvironment environment;
    environment.set("_NT_SYMBOL_PATH", tooLong.c_str());
    environment.set("_NT_ALTERNATE_SYMBOL_PATH", longest.c_str());
    environment.set("SYSTEMROOT", longest.c_str());
    const std::string start = ".;" + executableFolder() + ";" + longest + ";" + longest;
    // Room for the start but not for the System32 entry after it.
    EXPECT_EQ(searchPath(start.size() + 100), start);
    // The last entry needs 1 + 259 + 9 = 269 characters with its semicolon, so 100 spare bytes
    // drop it whole and 300 hold it.
    EXPECT_EQ(searchPath(start.size() + 300), start + ";" + longest + "\\System32");
}

}  // namespace
