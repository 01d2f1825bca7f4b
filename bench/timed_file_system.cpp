/*
 * Times every call of another FileSystem. Each method forwards its call inside TimeMilliseconds
 * and adds the time to a tally keyed by kind: list, rename, copy, delete, open or read. Each
 * opened file is wrapped in TimedInputFile, which reports its reads back to the same
 * TimedFileSystem, so that object must outlive every file it returns. PrintBreakdown runs the work
 * repeatedly, copies the tallies after each run, and prints those of the run with the median time.
 * The work itself must clear the tallies at its start.
 */
#include "timed_file_system.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "bench_stats.h"

namespace setvora::bench {
namespace {

class TimedInputFile : public InputFile {
public:
    // Keeps a reference to the TimedFileSystem, which must therefore outlive this file.
    TimedInputFile(std::unique_ptr<InputFile> inner, TimedFileSystem& files)
        : inner_(std::move(inner)), files_(files) {}

    std::int64_t Read(char* buffer, std::size_t size) override {
        std::int64_t count = 0;
        files_.Add("read", TimeMilliseconds([&] { count = inner_->Read(buffer, size); }));
        return count;
    }

private:
    std::unique_ptr<InputFile> inner_;
    TimedFileSystem& files_;
};

}  // namespace

// The first call of a kind creates its tally in the map.
void TimedFileSystem::Add(const std::string& kind, double milliseconds) {
    CallTally& tally = tallies_[kind];
    ++tally.calls;
    tally.milliseconds += milliseconds;
}

std::vector<std::string> TimedFileSystem::List(const std::string& pattern, bool includeFolders) {
    std::vector<std::string> names;
    Add("list", TimeMilliseconds([&] { names = inner_.List(pattern, includeFolders); }));
    return names;
}

ErrorCode TimedFileSystem::Rename(const std::string& oldPath, const std::string& newPath) {
    ErrorCode error = 0;
    Add("rename", TimeMilliseconds([&] { error = inner_.Rename(oldPath, newPath); }));
    return error;
}

ErrorCode TimedFileSystem::Copy(const std::string& sourcePath, const std::string& targetPath) {
    ErrorCode error = 0;
    Add("copy", TimeMilliseconds([&] { error = inner_.Copy(sourcePath, targetPath); }));
    return error;
}

ErrorCode TimedFileSystem::Delete(const std::string& path) {
    ErrorCode error = 0;
    Add("delete", TimeMilliseconds([&] { error = inner_.Delete(path); }));
    return error;
}

std::unique_ptr<InputFile> TimedFileSystem::OpenForReading(const std::string& path, ErrorCode& error) {
    std::unique_ptr<InputFile> file;
    // The open is tallied even when it fails; a failed open returns null without a wrapper.
    Add("open", TimeMilliseconds([&] { file = inner_.OpenForReading(path, error); }));
    if (!file) return nullptr;
    return std::make_unique<TimedInputFile>(std::move(file), *this);
}

void PrintBreakdown(const std::string& title, TimedFileSystem& files, int runs, const std::function<double()>& work) {
    // Each entry holds a run's whole time with a copy of the tallies taken right after that run.
    std::vector<std::pair<double, std::map<std::string, CallTally>>> samples;
    for (int run = 0; run < runs; ++run) {
        const double whole = work();
        samples.emplace_back(whole, files.Tallies());
    }
    // Sorts by whole time and takes index size / 2, which for an even count is the upper middle;
    // with 4 runs that is the third fastest.
    std::sort(samples.begin(), samples.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto& [whole, tallies] = samples[samples.size() / 2];
    std::printf("%s: where a run of median time (%.3f ms) goes\n", title.c_str(), whole);
    double inFileCalls = 0;
    for (const auto& [kind, tally] : tallies) {
        std::printf("  %-8s %6d calls  %9.3f ms\n", kind.c_str(), tally.calls, tally.milliseconds);
        inFileCalls += tally.milliseconds;
    }
    // Whatever the file calls do not account for is charged to the program's own code.
    std::printf("  %-21s %9.3f ms\n\n", "the rest, our code", whole - inFileCalls);
    std::fflush(stdout);
}

}  // namespace setvora::bench
