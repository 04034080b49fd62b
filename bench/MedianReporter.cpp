/*
 * Picks median throughputs out of the runs on their way to the console report and keeps them by
 * run name for later lookup.
 */
#include "MedianReporter.h"

void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
            continue;
        // Only benchmarks that set their processed bytes have this counter.
        const auto rate = run.counters.find("bytes_per_second");
        if (rate != run.counters.end())
            medians_[run.run_name.str()] = rate->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
}

double MedianReporter::medianBytesPerSecond(const std::string& name) const {
    const auto found = medians_.find(name);
    return found == medians_.end() ? 0.0 : found->second;
}
