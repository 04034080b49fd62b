#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// The console report as usual, and besides it the median throughput of each benchmark, kept
// for the ratio tables printed after the run.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Median bytes per second of the benchmark named `name`; 0 when it did not run.
    double medianBytesPerSecond(const std::string& name) const;

private:
    std::map<std::string, double> medians_;
};
