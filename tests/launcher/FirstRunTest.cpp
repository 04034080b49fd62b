#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <windows.h>
#include <gtest/gtest.h>

#include "foundation/Paths.h"
#include "foundation/Utf8.h"
#include "launcher/FirstRun.h"
#include "launcher/LauncherContext.h"

namespace fs = std::filesystem;

namespace {

const wchar_t kTestKey[] = L"Software\\Launcher Tests\\FirstRun";

struct RegistryCase {
    const char* name;
    DWORD type;  // 0: no value; REG_NONE: no key at all
    std::vector<BYTE> data;
    bool firstRun;
};

// GoogleTest calls this to show a failing parameter by name; without it the struct would be
// printed as raw bytes.
void PrintTo(const RegistryCase& c, std::ostream* out) { *out << c.name; }

class IsFirstRun : public ::testing::TestWithParam<RegistryCase> {
protected:
    void SetUp() override {
        // Clears what an interrupted run may have left, so that the key holds just what this case
        // writes.
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, kTestKey);
        const RegistryCase& c = GetParam();
        if (c.type == REG_NONE)
            return;
        HKEY key;
        ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kTestKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                                  nullptr),
                  ERROR_SUCCESS);
        if (c.type != 0)
            RegSetValueExW(key, L"FirstRun", 0, c.type, c.data.data(), static_cast<DWORD>(c.data.size()));
        RegCloseKey(key);
    }
    void TearDown() override { RegDeleteTreeW(HKEY_LOCAL_MACHINE, kTestKey); }

    // As in Game.exe, where the check runs in the launcher's context.
    CLauncherContext context_{GetModuleHandleW(nullptr), nullptr};
};

TEST_P(IsFirstRun, ReadsTheMarkInTheRegistry) { EXPECT_EQ(isFirstRun(kTestKey), GetParam().firstRun); }

// Only a REG_DWORD of zero ends the first run here. {0, 0, 0, 0x80} is 0x80000000 in little-endian
// order, so it still counts as set, and four zero bytes of type REG_BINARY have the wrong type.
const RegistryCase kRegistryCases[] = {
    {"NoKey", REG_NONE, {}, true},
    {"NoValue", 0, {}, true},
    {"StringZero", REG_SZ, {'0', 0, 0, 0}, true},
    {"BinaryZero", REG_BINARY, {0, 0, 0, 0}, true},
    {"DwordOne", REG_DWORD, {1, 0, 0, 0}, true},
    {"DwordHighBit", REG_DWORD, {0, 0, 0, 0x80}, true},
    {"DwordZero", REG_DWORD, {0, 0, 0, 0}, false},
};

INSTANTIATE_TEST_SUITE_P(FirstRun, IsFirstRun, ::testing::ValuesIn(kRegistryCases),
                         [](const ::testing::TestParamInfo<RegistryCase>& info) {
                             return std::string(info.param.name);
                         });

// The state advances only from ClassRegistered: a check in Started changes nothing, and a repeated
// check stays at FirstRunChecked.
TEST(FirstRun, TheCheckCountsOnlyRightAfterARegistration) {
    CLauncherContext context(GetModuleHandleW(nullptr), nullptr);
    isFirstRun(kTestKey);
    EXPECT_EQ(context.startupState(), StartupState::Started);
    context.markClassRegistered();
    isFirstRun(kTestKey);
    EXPECT_EQ(context.startupState(), StartupState::FirstRunChecked);
    isFirstRun(kTestKey);
    EXPECT_EQ(context.startupState(), StartupState::FirstRunChecked);
}

// A folder with a blank in its name holding the stand-in utility as config.exe, which records
// its command line and current folder in config.log.
class StartConfigUtil : public ::testing::Test {
protected:
    void SetUp() override {
        // getFullPath resolves the "..", because the tests compare this folder as text with the
        // one the utility records.
        folder_ = getFullPath(combinePath(getModuleFolder(), L"..\\first run\\utility folder"));
        fs::remove_all(fs::path(folder_));
        fs::create_directories(fs::path(folder_));
    }

    void addUtility() const {
        fs::copy_file(fs::path(getModuleFolder() + L"\\StandInConfig.exe"),
                      fs::path(folder_ + L"\\config.exe"));
    }

    // Starts the utility, waits for it and returns what it recorded.
    std::vector<std::wstring> runUtility(bool autodetect) const {
        HANDLE process = startConfigUtil(folder_.c_str(), autodetect);
        EXPECT_NE(process, INVALID_HANDLE_VALUE);
        if (process == INVALID_HANDLE_VALUE)
            return {};
        // The log is read only after the process has ended, when it is complete; 30 seconds bound
        // the wait.
        EXPECT_EQ(WaitForSingleObject(process, 30000), WAIT_OBJECT_0);
        CloseHandle(process);
        std::ifstream record(fs::path(folder_ + L"\\config.log"));
        std::vector<std::wstring> lines;
        std::string line;
        while (std::getline(record, line))
            lines.push_back(fromUtf8(line.c_str()));
        return lines;
    }

    std::wstring folder_;
};

TEST_F(StartConfigUtil, StartsTheQuotedUtilityInItsFolder) {
    addUtility();
    // The quotes matter because the folder contains blanks: unquoted, the path would split at
    // "first run".
    const std::vector<std::wstring> expected = {L"commandLine=\"" + folder_ + L"\\config.exe\"",
                                                L"folder=" + folder_};
    EXPECT_EQ(runUtility(false), expected);
}

TEST_F(StartConfigUtil, AsksForAutomaticSettings) {
    addUtility();
    const std::vector<std::wstring> expected = {L"commandLine=\"" + folder_ + L"\\config.exe\" /autodetect",
                                                L"folder=" + folder_};
    EXPECT_EQ(runUtility(true), expected);
}

TEST_F(StartConfigUtil, FailsWithoutTheUtility) {
    EXPECT_EQ(startConfigUtil(folder_.c_str(), true), INVALID_HANDLE_VALUE);
}

}  // namespace
