/*
 * Timing and reporting helpers for the benchmarks, built on the steady clock. MeasurePairs
 * collects interleaved baseline and subject samples. PrintFigure reduces them with Summarize and
 * Ratios to a median with its lowest and highest values, and checks the optional target.
 * BenchmarkMain turns the first argument into the run count and any std::exception into exit code
 * 1.
 */
#include "bench_stats.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

namespace setvora::bench {

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double TimeMilliseconds(const std::function<void()>& work) {
    const Clock::time_point start = Clock::now();
    work();
    return MillisecondsSince(start);
}

// Takes the values by copy so that sorting leaves the caller's order alone. For example, {3, 1, 2,
// 5} sorts to {1, 2, 3, 5}, the middle index is 2, and since the count is even the median is (2 +
// 3) / 2 = 2.5.
Spread Summarize(std::vector<double> values) {
    if (values.empty()) throw std::invalid_argument("no samples to summarize");
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {median, values.front(), values.back()};
}

Pairs MeasurePairs(int runs, const std::function<double()>& baseline, const std::function<double()>& subject) {
    // The warm-up pair's results are discarded.
    baseline();
    subject();
    Pairs pairs;
    for (int run = 0; run < runs; ++run) {
        pairs.baseline.push_back(baseline());
        pairs.subject.push_back(subject());
    }
    return pairs;
}

// Pairs by index, relying on both lists having the same length, as MeasurePairs always produces.
std::vector<double> Ratios(const Pairs& pairs) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < pairs.subject.size(); ++i) ratios.push_back(pairs.subject[i] / pairs.baseline[i]);
    return ratios;
}

namespace {

void PrintTimes(const std::string& name, const std::vector<double>& times) {
    const Spread spread = Summarize(times);
    std::printf("  %-38s median %9.3f ms  (%.3f .. %.3f)\n", name.c_str(), spread.median, spread.low, spread.high);
}

}  // namespace

void PrintFigure(const Figure& figure, const Pairs& pairs) {
    std::printf("%s\n", figure.title.c_str());
    PrintTimes(figure.baselineName, pairs.baseline);
    PrintTimes(figure.subjectName, pairs.subject);
    const Spread ratio = Summarize(Ratios(pairs));
    std::printf("  %-38s median %9.3f     (%.3f .. %.3f) over %zu pairs", "ratio", ratio.median, ratio.low, ratio.high,
                pairs.subject.size());
    // The verdict reads "met" only when the median ratio is at or below the target.
    if (figure.target > 0)
        std::printf("; target <= %.2f: %s", figure.target, ratio.median <= figure.target ? "met" : "MISSED");
    std::printf("\n\n");
    std::fflush(stdout);
}

int BenchmarkMain(int argc, char** argv, const char* name, const std::function<void(int runs)>& run) {
    try {
        // atoi gives 0 for a non-numeric argument; with 0 runs the pairs are empty, Summarize
        // throws, and the program exits with code 1.
        run(argc > 1 ? std::atoi(argv[1]) : 15);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s benchmark: %s\n", name, error.what());
        return 1;
    }
}

}  // namespace setvora::bench
