// Start-up benchmark: Setvora.exe on a demo-like installation, from process
// start until the register button is visible (the end of its start-up),
// against a minimal program of ours that shows one window, both started the
// same way by this driver under the same running Wine server. Also the size
// of the exe, with its pictures, and its peak working set while the window runs.

#include <cstdio>
#include <vector>

#include "bench_files.h"
#include "bench_scene.h"
#include "bench_stats.h"
#include "window_watch.h"

namespace setvora::bench {
namespace {

// The register button's caption while the add-on is registered and active.
constexpr char RegisterButtonText[] = "Deregister Scenery";

// One start: the time until shown, then the memory figure, then the close.
double StartAndWatch(const std::string& exe, const std::string& buttonText, std::vector<double>& peakWorkingSets) {
    WatchedProgram program(exe);
    const double ms = program.WaitUntilShown(buttonText);
    peakWorkingSets.push_back(static_cast<double>(program.PeakWorkingSet()));
    program.Close();
    return ms;
}

void PrintSizes(const BenchScene& scene, const std::vector<double>& baselinePeaks,
                const std::vector<double>& setvoraPeaks) {
    constexpr double KiB = 1024;
    std::printf("Size\n");
    std::printf("  Setvora.exe file, pictures included   %9.0f KiB\n", SizeOfFile(scene.SetvoraExe()) / KiB);
    std::printf("  baseline program file                 %9.0f KiB\n", SizeOfFile(scene.BaselineExe()) / KiB);
    const Spread setvora = Summarize(setvoraPeaks);
    const Spread baseline = Summarize(baselinePeaks);
    std::printf("  Setvora peak working set, window up   %9.0f KiB  (%.0f .. %.0f)\n", setvora.median / KiB,
                setvora.low / KiB, setvora.high / KiB);
    std::printf("  baseline peak working set, window up  %9.0f KiB  (%.0f .. %.0f)\n\n", baseline.median / KiB,
                baseline.low / KiB, baseline.high / KiB);
}

void Run(int runs) {
    const BenchScene scene(SETVORA_EXE, SETVORA_BENCH_WINDOW_EXE);
    std::vector<double> baselinePeaks;
    std::vector<double> setvoraPeaks;
    const Pairs pairs = MeasurePairs(
        runs, [&] { return StartAndWatch(scene.BaselineExe(), "", baselinePeaks); },
        [&] { return StartAndWatch(scene.SetvoraExe(), RegisterButtonText, setvoraPeaks); });
    PrintFigure({"Start-up, process start until shown (demo-like installation)", "baseline: one plain window",
                 "Setvora.exe: register button visible", 1.25},
                pairs);
    PrintSizes(scene, baselinePeaks, setvoraPeaks);
}

}  // namespace
}  // namespace setvora::bench

int main(int argc, char** argv) {
    return setvora::bench::BenchmarkMain(argc, argv, "start-up", setvora::bench::Run);
}
