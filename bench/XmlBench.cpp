// Parse throughput and memory of our XML library against pugixml (8-bit and wide characters) and
// TinyXML-2, each building its document from the same bytes. Prints Google Benchmark's report,
// then the medians and their ratios to the baseline parser and to the wide-character peer.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "GameDescription.h"
#include "HeapPeak.h"
#include "HeapUsage.h"
#include "MedianReporter.h"
#include "Parsers.h"

namespace {

struct Input {
    std::string name;
    std::string bytes;
};

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string benchmarkName(const Input& input, const Parser& parser) {
    return "parse/" + input.name + "/" + parser.name;
}

// Timed: building the document and freeing it again, as a program that reads a file pays.
void registerThroughput(const std::vector<Input>& inputs, const std::vector<Parser>& parsers) {
    for (const Input& input : inputs) {
        for (const Parser& parser : parsers) {
            benchmark::RegisterBenchmark(benchmarkName(input, parser).c_str(), [&input, &parser](
                                                                                   benchmark::State& state) {
                for (auto _ : state) {
                    std::shared_ptr<void> document = parser.parse(input.bytes);
                    benchmark::DoNotOptimize(document.get());
                }
                state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.bytes.size()));
            })->Unit(benchmark::kMicrosecond);
        }
    }
}

std::size_t heldBytes(const Input& input, const Parser& parser) {
    const std::size_t before = heapBytesInUse();
    std::shared_ptr<void> document = parser.parse(input.bytes);
    return heapBytesInUse() - before;
}

std::size_t peakBytes(const Input& input, const Parser& parser) {
    HeapPeak peak;
    parser.parse(input.bytes);
    return peak.stop();
}

double ratio(double value, double baseline) { return baseline > 0 ? value / baseline : 0.0; }

void printMemory(const char* title, const std::vector<Input>& inputs, const std::vector<Parser>& parsers,
                 std::size_t (*measure)(const Input&, const Parser&)) {
    std::printf("\n%s, KiB, and ratios to %s and %s (lower is smaller)\n", title, kBaselineParser, kWidePeer);
    for (const Input& input : inputs) {
        std::printf("%-8s %9zu bytes\n", input.name.c_str(), input.bytes.size());
        std::map<std::string, double> bytes;
        for (const Parser& parser : parsers)
            bytes[parser.name] = static_cast<double>(measure(input, parser));
        for (const Parser& parser : parsers) {
            const double own = bytes[parser.name];
            std::printf("  %-12s %10.1f KiB   x%.2f  x%.2f\n", parser.name.c_str(), own / 1024.0,
                        ratio(own, bytes[kBaselineParser]), ratio(own, bytes[kWidePeer]));
        }
    }
}

void printTables(const std::vector<Input>& inputs, const std::vector<Parser>& parsers,
                 const MedianReporter& medians) {
    std::printf(
        "\nParse throughput, median MB/s (1 MB = 10^6 bytes), and ratios to %s and %s (higher is "
        "faster)\n",
        kBaselineParser, kWidePeer);
    for (const Input& input : inputs) {
        std::printf("%-8s %9zu bytes\n", input.name.c_str(), input.bytes.size());
        const double baseline =
            medians.medianBytesPerSecond(benchmarkName(input, Parser{kBaselineParser, {}}));
        const double widePeer = medians.medianBytesPerSecond(benchmarkName(input, Parser{kWidePeer, {}}));
        for (const Parser& parser : parsers) {
            const double rate = medians.medianBytesPerSecond(benchmarkName(input, parser));
            if (rate == 0)
                continue;  // left out by the filter
            std::printf("  %-12s %10.1f MB/s  x%.2f  x%.2f\n", parser.name.c_str(), rate / 1e6,
                        ratio(rate, baseline), ratio(rate, widePeer));
        }
    }
    printMemory("Memory a parsed document holds", inputs, parsers, heldBytes);
    printMemory("Peak heap while building and freeing a document", inputs, parsers, peakBytes);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<Input> inputs = {
        {"config", readFile(BENCH_DATA_DIR "/config.xml")},
        {"game", makeGameDescription(6u << 20)},
    };
    const std::vector<Parser> parsers = allParsers();
    for (const Input& input : inputs)
        for (const Parser& parser : parsers)
            parser.parse(input.bytes);  // every parser must accept every input before timing

    // Medians need repetitions. They run in random order across parsers, so that a change in
    // the machine's load falls on every parser alike and the ratios hold still. The command
    // line can still ask for other settings.
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::string aggregatesOnly = "--benchmark_report_aggregates_only=true";
    arguments.insert(arguments.begin() + 1, {repetitions.data(), interleaving.data(), aggregatesOnly.data()});
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;

    registerThroughput(inputs, parsers);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printTables(inputs, parsers, reporter);
    return 0;
}
