/*
 * Checks how report text behaves at its limits. A bounded buffer cuts formatted text but refuses a
 * whole piece that does not fit, and the report file cuts an overlong piece while keeping its line
 * end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CrashTargetFolder.h"
#include "crash/BoundedText.h"
#include "crash/ReportFile.h"

namespace {

TEST(BoundedText, CutsAtItsBufferAndStaysTerminated) {
    char buffer[8];
    CBoundedText text(buffer);
    EXPECT_TRUE(text.appendf("%d", 123));
    // Eight bytes hold seven characters and the terminator: after 123 only 4567 still fits, so the
    // call returns false.
    EXPECT_FALSE(text.appendf("%s", "456789"));
    EXPECT_STREQ(buffer, "1234567");
    EXPECT_TRUE(text.full());
    EXPECT_FALSE(text.appendf("x"));
    EXPECT_STREQ(buffer, "1234567");
}

TEST(BoundedText, AppendsAWholeTextOrNothing) {
    char buffer[8];
    CBoundedText text(buffer);
    EXPECT_TRUE(text.appendWhole("abc"));
    EXPECT_FALSE(text.appendWhole("defgh"));
    EXPECT_STREQ(buffer, "abc");
    EXPECT_TRUE(text.appendWhole("defg"));
    EXPECT_STREQ(buffer, "abcdefg");
}

TEST(ReportFile, APieceLongerThanItsBufferIsCutAndKeepsItsLineEnd) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / L"report_file_test.txt";
    ASSERT_TRUE(openReportFile(path.c_str()));
    const std::string longName(3000, 'n');
    // The 1023 are one tab, 1020 of the 3000 letters and the two characters of the line end.
    EXPECT_EQ(reportPrintf("\t%s\r\n", longName.c_str()), 1023);
    EXPECT_EQ(reportPrintf("next %d\r\n", 1), 8);
    closeReportFile();
    // With the file closed the text goes nowhere.
    EXPECT_EQ(reportPrintf("lost\r\n"), 6);

    const std::string written = readFileBytes(path);
    std::filesystem::remove(path);
    EXPECT_EQ(written, "\t" + longName.substr(0, 1020) + "\r\nnext 1\r\n");
}

}  // namespace
