// How long the settings dialog takes to appear, against a bare property sheet of ours in the
// same run: the median of several starts of each, from process start to the first visible
// top-level window, on a warm prefix. The starts of each round come in random order, so that
// the machine's load falls on every program alike.
//
// It sits in the build's bin folder, beside SampleSheet.exe and TestRenderer.dll, takes the
// assembled game folder from ../game and works in ../startup-bench.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "BenchGameFolder.h"
#include "FirstWindowTimer.h"
#include "foundation/Paths.h"

namespace fs = std::filesystem;

namespace {

const int kStarts = 9;

struct Program {
    const char* name;
    std::wstring path;
    std::vector<double> seconds;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main() {
    try {
        const std::wstring programs = getModuleFolder();
        const std::wstring work = getFullPath(combinePath(programs, L"..\\startup-bench"));
        const std::wstring builtGame = getFullPath(combinePath(programs, L"..\\game"));
        fs::remove_all(fs::path(work));
        fs::create_directories(fs::path(work) / L"sheet");
        // A copy, so that the sheet's record lands in the work folder.
        const std::wstring sheet = work + L"\\sheet\\SampleSheet.exe";
        fs::copy_file(fs::path(programs + L"\\SampleSheet.exe"), fs::path(sheet));
        const BenchGameFolder withTestRenderer(work + L"\\test-renderer", builtGame,
                                               programs + L"\\TestRenderer.dll");
        const BenchGameFolder withSampleRenderer(work + L"\\sample-renderer", builtGame, L"");

        std::vector<Program> timed = {{"bare-sheet", sheet, {}},
                                      {"config-test-renderer", withTestRenderer.configExe(), {}},
                                      {"config-sample-renderer", withSampleRenderer.configExe(), {}}};
        // One start each first, so that every file is in the system's cache.
        for (const Program& program : timed)
            secondsToFirstWindow(program.path);
        std::vector<Program*> order;
        for (Program& program : timed)
            order.push_back(&program);
        std::mt19937 shuffle(std::random_device{}());
        for (int round = 0; round < kStarts; ++round) {
            std::shuffle(order.begin(), order.end(), shuffle);
            for (Program* program : order)
                program->seconds.push_back(secondsToFirstWindow(program->path));
        }

        const double baseline = median(timed.front().seconds);
        std::printf(
            "\nDialog start (%s), median of %d starts from process start to the first "
            "visible window, fastest and slowest, and ratio to %s (lower is faster)\n",
            BenchGameFolder::target(), kStarts, timed.front().name);
        for (const Program& program : timed) {
            const auto [fastest, slowest] =
                std::minmax_element(program.seconds.begin(), program.seconds.end());
            std::printf("  %-24s %6.3f s  (%.3f .. %.3f)  x%.2f\n", program.name, median(program.seconds),
                        *fastest, *slowest, median(program.seconds) / baseline);
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
}
