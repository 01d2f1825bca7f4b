// Save + Exit benchmark: every option file switched, 20 seasonal pairs
// switched and 30 altitude-correction files copied, against the same renames
// and copies made directly with MoveFileA and CopyFileA. Each sample starts
// from a fresh layout; only the operation itself is timed.

#include <windows.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

#include "bench_files.h"
#include "bench_stats.h"
#include "bench_world.h"
#include "platform/win32/win32_file_system.h"
#include "registration/addon_status.h"
#include "timed_file_system.h"
#include "window/option_files.h"
#include "window/save_and_exit.h"
#include "window/seasonal_variants.h"

namespace setvora::bench {
namespace {

constexpr char Root[] = "C:\\setvora bench\\save exit";
const std::string ProgramFolder = std::string(Root) + "\\Addon";
const std::string SceneryFolder = ProgramFolder + "\\SCENERY\\";
const std::string AltFolder = ProgramFolder + "\\ALT\\";
const std::string SimPath = std::string(Root) + "\\Prepar3D v4\\";
const std::string WorldFolder = SimPath + "SCENERY\\WORLD\\SCENERY\\";

constexpr int SeasonalPairs = 20;
constexpr int AltitudeFiles = 30;
constexpr std::size_t AltitudeFileSize = 8 * 1024;

const char* const OptionStems[] = {
    "Trelkon-XKTB-FLIB", "Trelkon-XKTB-VOR",     "Trelkon-XKTB-ZUF", "XKTB_OBJ-Stat-AC",   "XKTB_OBJ-Stat-GA",
    "XKTB_OBJ-Cars",     "XKTB_EFF-Apronlights", "XKTB_DYN-Apron",   "XKTB_CVX-LANDCLASS",
};

std::string SeasonalBase(int pair) {
    char name[32];
    std::snprintf(name, sizeof name, "XKTB_SEASON_%02d", pair);
    return name;
}
// Two digits after the "S", so that every name fits the pattern's "???".
std::string AltitudeName(int file) {
    char name[32];
    std::snprintf(name, sizeof name, "AFX_XKTB_S%02dALT.BGL", file);
    return name;
}

// Every option file active, every variant off and its counterpart on, the
// altitude-correction files in ALT only.
void LayOut() {
    RemoveTree(Root);
    for (const char* stem : OptionStems) WriteFileText(SceneryFolder + stem + ".bgl", stem);
    for (int pair = 0; pair < SeasonalPairs; ++pair) {
        WriteFileText(SceneryFolder + SeasonalBase(pair) + "-Orbx.off", "variant");
        WriteFileText(SceneryFolder + SeasonalBase(pair) + ".BGL", "normal");
    }
    const std::string content(AltitudeFileSize, 'A');
    for (int file = 0; file < AltitudeFiles; ++file) WriteFileText(AltFolder + AltitudeName(file), content);
    MakeFolders(WorldFolder);
}

std::size_t CountFiles(const std::string& pattern) {
    Win32FileSystem files;
    return files.List(pattern, false).size();
}

// The layout after the switch: options off, variants on, counterparts off, copies made.
void CheckSwitched() {
    const std::size_t optionCount = std::size(OptionStems);
    if (CountFiles(SceneryFolder + "*.off") != optionCount + SeasonalPairs ||
        CountFiles(SceneryFolder + "*-Orbx.bgl") != SeasonalPairs || CountFiles(WorldFolder + "AFX_*") != AltitudeFiles)
        throw std::runtime_error("the files did not end in the switched layout");
}

void Check(bool done, const char* what) {
    if (!done) throw std::runtime_error(std::string(what) + " failed, error " + std::to_string(GetLastError()));
}

double Baseline() {
    LayOut();
    const double ms = TimeMilliseconds([] {
        for (const char* stem : OptionStems)
            Check(MoveFileA((SceneryFolder + stem + ".bgl").c_str(), (SceneryFolder + stem + ".off").c_str()),
                  "an option rename");
        for (int pair = 0; pair < SeasonalPairs; ++pair) {
            const std::string base = SceneryFolder + SeasonalBase(pair);
            Check(MoveFileA((base + "-Orbx.off").c_str(), (base + "-Orbx.bgl").c_str()), "a variant rename");
            Check(MoveFileA((base + ".BGL").c_str(), (base + ".off").c_str()), "a counterpart rename");
        }
        for (int file = 0; file < AltitudeFiles; ++file)
            Check(
                CopyFileA((AltFolder + AltitudeName(file)).c_str(), (WorldFolder + AltitudeName(file)).c_str(), FALSE),
                "a copy");
    });
    CheckSwitched();
    return ms;
}

// Start-up's part, untimed: the option table and the variant list read from
// disk, then every box set against its file's state.
void PrepareWindow(BenchWorld& world) {
    Main& main = world.main;
    main.SimPath = SimPath;
    main.AddonStatus = AddonActive;
    LoadOptionFiles(main);
    ListSeasonalVariants(main);
    for (int box = 1; box < LandclassBox; ++box) world.view.SetCheckValue({ControlName::cbSelect, box}, 0);
    world.view.SetCheckValue({ControlName::cbSelect, LandclassBox}, 1);  // inverted: file wanted off
    world.view.SetCheckValue({ControlName::cbOrbx, 0}, 1);
    main.Tag = "RUN";
}

// `startTiming` runs after the untimed set-up, right before the timed part.
double TimeSaveAndExit(
    FileSystem& files, const std::function<void()>& startTiming = [] {}) {
    LayOut();
    BenchWorld world(ProgramFolder, files);
    PrepareWindow(world);
    startTiming();
    const double ms = TimeMilliseconds([&] {
        try {
            SaveAndExit(world.main);
        } catch (const testing::ProgramEnded&) {
        }
    });
    if (world.system.endCalls != 1 || !world.dialogs.shown.empty())
        throw std::runtime_error("Save + Exit did not run to its end without a message");
    CheckSwitched();
    return ms;
}

double Subject() {
    Win32FileSystem files;
    return TimeSaveAndExit(files);
}

void Run(int runs) {
    const Pairs pairs = MeasurePairs(runs, Baseline, Subject);
    PrintFigure({"Save + Exit: 9 option files and " + std::to_string(SeasonalPairs) + " seasonal pairs switched, " +
                     std::to_string(AltitudeFiles) + " altitude files of " + std::to_string(AltitudeFileSize / 1024) +
                     " KiB copied",
                 "baseline: MoveFileA and CopyFileA", "SaveAndExit", 1.5},
                pairs);
    Win32FileSystem win32Files;
    TimedFileSystem files(win32Files);
    PrintBreakdown("SaveAndExit", files, runs, [&] { return TimeSaveAndExit(files, [&] { files.Clear(); }); });
    RemoveTree(Root);
}

}  // namespace
}  // namespace setvora::bench

int main(int argc, char** argv) {
    return setvora::bench::BenchmarkMain(argc, argv, "Save + Exit", setvora::bench::Run);
}
