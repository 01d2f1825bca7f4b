#pragma once
// Figures of the benchmarks: every subject is measured against a baseline of
// the same run, the two interleaved (baseline, subject, baseline, ...), and
// reported as a ratio with its median and spread. Times are printed for
// reading only; nothing here passes or fails on a time.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace setvora::bench {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start);
double TimeMilliseconds(const std::function<void()>& work);

struct Spread {
    double median = 0;
    double low = 0;
    double high = 0;
};
Spread Summarize(std::vector<double> values);

// The kept samples of an interleaved measurement, pair by pair.
struct Pairs {
    std::vector<double> baseline;
    std::vector<double> subject;
};

// A sample does its own untimed preparation and returns the milliseconds of
// the part it measures. One pair runs first to warm caches and is dropped.
Pairs MeasurePairs(int runs, const std::function<double()>& baseline, const std::function<double()>& subject);

// The per-pair ratios subject / baseline.
std::vector<double> Ratios(const Pairs& pairs);

struct Figure {
    std::string title;
    std::string baselineName;
    std::string subjectName;
    double target = 0;  // the highest acceptable median ratio; 0 when there is none
};

// Prints both times and the ratio, each as median and spread (lowest..highest).
void PrintFigure(const Figure& figure, const Pairs& pairs);

// A benchmark program's main: `run` gets the measured pairs per figure, the
// first argument (15 without one); an error is printed and gives exit code 1.
int BenchmarkMain(int argc, char** argv, const char* name, const std::function<void(int runs)>& run);

}  // namespace setvora::bench
