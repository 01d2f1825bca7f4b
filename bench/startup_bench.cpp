// Start-up benchmark: Setvora.exe on a demo-like installation, from process
// start until the register button is visible (the end of its start-up),
// against a minimal program of ours that shows one window, both started the
// same way by this driver under the same running Wine server. Also the peak
// working set of each while its window runs.

#include <cstdio>
#include <vector>

#include "bench_scene.h"
#include "bench_stats.h"
#include "window_watch.h"

namespace setvora::bench {
namespace {

// The register button's caption while the add-on is registered and active.
constexpr char RegisterButtonText[] = "Deregister Scenery";

// What one program showed over the runs, beside the timed figure.
struct Observed {
    std::vector<double> windowShown;  // milliseconds until the window was visible
    std::vector<double> peakWorkingSets;

    // The warm-up run, which the figure drops as well.
    void DropFirst() {
        windowShown.erase(windowShown.begin());
        peakWorkingSets.erase(peakWorkingSets.begin());
    }
};

// One start: the time until shown, then the memory figure, then the close.
double StartAndWatch(const std::string& exe, const std::string& buttonText, Observed& observed) {
    WatchedProgram program(exe);
    const WatchedProgram::Shown shown = program.WaitUntilShown(buttonText);
    observed.windowShown.push_back(shown.window);
    observed.peakWorkingSets.push_back(static_cast<double>(program.PeakWorkingSet()));
    program.Close();
    return shown.button;
}

// Start-up shows the window before it reads the option files and shows the
// register button, which splits its time in two.
void PrintWindowShown(const Observed& setvora) {
    const Spread shown = Summarize(setvora.windowShown);
    std::printf("Start-up, process start until Setvora's window is visible (register button still hidden)\n");
    std::printf("  %-38s median %9.3f ms  (%.3f .. %.3f)\n\n", "Setvora.exe: window visible", shown.median, shown.low,
                shown.high);
}

void PrintPeak(const char* name, const Observed& observed) {
    constexpr double KiB = 1024;
    const Spread peak = Summarize(observed.peakWorkingSets);
    std::printf("  %-38s median %9.0f KiB  (%.0f .. %.0f)\n", name, peak.median / KiB, peak.low / KiB, peak.high / KiB);
}

void Run(int runs) {
    const BenchScene scene(SETVORA_EXE, SETVORA_BENCH_WINDOW_EXE);
    Observed baseline;
    Observed setvora;
    const Pairs pairs = MeasurePairs(
        runs, [&] { return StartAndWatch(scene.BaselineExe(), "", baseline); },
        [&] { return StartAndWatch(scene.SetvoraExe(), RegisterButtonText, setvora); });
    PrintFigure({"Start-up, process start until shown (demo-like installation)", "baseline: one plain window",
                 "Setvora.exe: register button visible", 1.25},
                pairs);
    baseline.DropFirst();
    setvora.DropFirst();
    PrintWindowShown(setvora);
    std::printf("Peak working set once the window runs\n");
    PrintPeak("Setvora.exe", setvora);
    PrintPeak("baseline: one plain window", baseline);
    std::printf("\n");
}

}  // namespace
}  // namespace setvora::bench

int main(int argc, char** argv) { return setvora::bench::BenchmarkMain(argc, argv, "start-up", setvora::bench::Run); }
