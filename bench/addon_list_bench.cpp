// Add-on list benchmark: ReadAddonStatus on generated lists whose last section
// is the add-on's own, against reading the same file line by line with the
// same chunked Win32 reads and doing nothing else. Three sizes show how the
// cost grows with the list.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "bench_files.h"
#include "bench_stats.h"
#include "bench_world.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/win32_file_system.h"
#include "registration/addon_list.h"
#include "registration/addon_status.h"
#include "registration/simulator.h"
#include "timed_file_system.h"

namespace setvora::bench {
namespace {

// The list is written under DataRoot, the folder that MeasureSize and PrintReadBreakdown also set
// as ProgramDataPath before ReadAddonStatus runs.
constexpr char DataRoot[] = "C:\\setvora bench\\addon list\\";
constexpr char ProgramFolder[] = "C:\\Addons\\Norvanta Brevaldt Halvesk";
constexpr std::size_t ChunkSize = 64 * 1024;  // as the program's line reader

// Builds one package section of exactly five CRLF-ended lines; for example Section(3, "C:\\X",
// "T") gives "[Package.3]", "PATH=C:\\X", "TITLE=T", "ACTIVE=TRUE" and "REQUIRED=FALSE". The fixed
// five lines are what MeasureSize's expected line count relies on.
std::string Section(int number, const std::string& path, const std::string& title) {
    const std::string n = std::to_string(number);
    return "[Package." + n + "]\r\nPATH=" + path + "\r\nTITLE=" + title + "\r\nACTIVE=TRUE\r\nREQUIRED=FALSE\r\n";
}

// Other vendors' packages, then the add-on's own section last.
std::string GeneratedList(int packages) {
    std::string text;
    // Runs packages - 1 times, so the vendors are numbered 0 to packages - 2 and the add-on's own
    // section takes the last number; with 1000 packages the vendors are Package.0 to Package.998
    // and the own section is Package.999.
    for (int i = 0; i < packages - 1; ++i) {
        const std::string n = std::to_string(i);
        text += Section(i, "C:\\Addons\\Vendor " + n + "\\Airport " + n, "Airport " + n);
    }
    return text + Section(packages - 1, ProgramFolder, RegisteredTitle);
}

// The baseline: each line of the file as a text, and nothing done with it.
std::size_t ReadLinesOnly(const std::string& path) {
    // Sharing both read and write lets the open succeed while other handles still hold the file.
    const UniqueFileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) throw std::runtime_error("cannot open " + path);
    std::vector<char> chunk(ChunkSize);
    std::string line;
    std::size_t lines = 0;
    DWORD count = 0;
    // Stops on a failed read or on a read of zero bytes, which marks the end of the file.
    while (ReadFile(file.Get(), chunk.data(), static_cast<DWORD>(chunk.size()), &count, nullptr) && count > 0) {
        const char* position = chunk.data();
        const char* const end = position + count;
        // Each '\n' in the rest of the chunk ends a line. A line split across two chunks is
        // completed because the chunk's tail, appended below, stays in `line` until the next chunk
        // supplies its newline.
        while (const char* lineEnd = static_cast<const char*>(std::memchr(position, '\n', end - position))) {
            line.append(position, lineEnd);
            // The CR is removed only once the whole line is assembled, so a CRLF split across a
            // chunk boundary is still stripped.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            ++lines;
            line.clear();
            position = lineEnd + 1;
        }
        line.append(position, end);
    }
    // A last line with no '\n' is never counted; GeneratedList ends every line with CRLF, so the
    // count is exactly five per package.
    return lines;
}

// Only the ReadAddonStatus call is timed. The check afterwards turns a sample that did not report
// the add-on as active, or that recorded a dialog, into an exception rather than a time.
double TimeReadAddonStatus(BenchWorld& world) {
    std::int32_t status = AddonUnknown;
    const double ms = TimeMilliseconds([&] { status = ReadAddonStatus(world.main); });
    if (status != AddonActive || !world.dialogs.shown.empty())
        throw std::runtime_error("ReadAddonStatus did not find the add-on's active entry");
    return ms;
}

// One list size with its interleaved samples, kept for PrintGrowth.
struct SizeResult {
    int packages;
    Pairs pairs;
};

std::string WriteList(int packages) {
    const std::string listPath = DataRoot + std::string(AddonListFile);
    WriteFileText(listPath, GeneratedList(packages));
    return listPath;
}

// A target of 0 prints no met or missed verdict for that size.
SizeResult MeasureSize(int packages, int runs, double target) {
    Win32FileSystem files;
    BenchWorld world(ProgramFolder, files);
    world.main.ProgramDataPath = DataRoot;
    const std::string listPath = WriteList(packages);
    // Five lines per section, so 1000 packages give 5000 lines.
    const std::size_t expectedLines = static_cast<std::size_t>(packages) * 5;

    const auto baseline = [&] {
        std::size_t lines = 0;
        const double ms = TimeMilliseconds([&] { lines = ReadLinesOnly(listPath); });
        if (lines != expectedLines) throw std::runtime_error("the baseline read a wrong number of lines");
        return ms;
    };
    // The same world is used for every subject sample. MeasurePairs also runs one warm-up pair
    // first and drops it.
    SizeResult result{packages, MeasurePairs(runs, baseline, [&] { return TimeReadAddonStatus(world); })};
    // The size in KiB uses integer division, so any remainder is dropped.
    PrintFigure({"Add-on list, " + std::to_string(packages) + " packages (" +
                     std::to_string(SizeOfFile(listPath) / 1024) + " KiB), own section last",
                 "baseline: read lines, nothing else", "ReadAddonStatus", target},
                result.pairs);
    return result;
}

// The file calls of ReadAddonStatus timed one by one.
void PrintReadBreakdown(int packages, int runs) {
    // Wrapping the Win32 file system in TimedFileSystem tallies each open and read inside
    // ReadAddonStatus; clearing before each sample keeps every tally to a single run.
    Win32FileSystem win32Files;
    TimedFileSystem files(win32Files);
    BenchWorld world(ProgramFolder, files);
    world.main.ProgramDataPath = DataRoot;
    WriteList(packages);
    PrintBreakdown("ReadAddonStatus, " + std::to_string(packages) + " packages", files, runs, [&] {
        files.Clear();
        return TimeReadAddonStatus(world);
    });
}

// Normalizes each median to 1,000 packages, for example 12 ms for 10,000 packages prints 1.200 ms
// per 1,000. The ratios of consecutive medians then set the time's growth against the list's size
// factor, so x10 time for x10 packages means linear cost.
void PrintGrowth(const std::vector<SizeResult>& results) {
    std::printf("Add-on list, growth with the list (ReadAddonStatus median per 1,000 packages)\n");
    for (const SizeResult& result : results) {
        const double median = Summarize(result.pairs.subject).median;
        std::printf("  %7d packages: %9.3f ms per 1,000", result.packages, median * 1000 / result.packages);
        std::printf("  (baseline %.3f ms per 1,000)\n",
                    Summarize(result.pairs.baseline).median * 1000 / result.packages);
    }
    for (std::size_t i = 1; i < results.size(); ++i) {
        const double growth =
            Summarize(results[i].pairs.subject).median / Summarize(results[i - 1].pairs.subject).median;
        std::printf("  %d -> %d packages (x%d): time x%.2f\n", results[i - 1].packages, results[i].packages,
                    results[i].packages / results[i - 1].packages, growth);
    }
    std::printf("\n");
}

void Run(int runs) {
    std::vector<SizeResult> results;
    results.push_back(MeasureSize(1000, runs, 0));
    results.push_back(MeasureSize(10000, runs, 1.5));
    // The largest list gets half the runs, but never fewer than 5.
    results.push_back(MeasureSize(100000, std::max(5, runs / 2), 0));
    PrintGrowth(results);
    PrintReadBreakdown(10000, runs);
    // Removes the list and its folder once every figure has been printed.
    RemoveTree(DataRoot);
}

}  // namespace
}  // namespace setvora::bench

int main(int argc, char** argv) {
    return setvora::bench::BenchmarkMain(argc, argv, "add-on list", setvora::bench::Run);
}
