#pragma once
// A file system that passes every call on and adds up, per kind of call, how
// many there were and how long they took: the breakdown that shows where an
// operation's time goes between the platform's file calls and our own code.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/file_system.h"

namespace setvora::bench {

struct CallTally {
    int calls = 0;
    double milliseconds = 0;
};

class TimedFileSystem : public FileSystem {
public:
    explicit TimedFileSystem(FileSystem& inner) : inner_(inner) {}

    std::vector<std::string> List(const std::string& pattern, bool includeFolders) override;
    ErrorCode Rename(const std::string& oldPath, const std::string& newPath) override;
    ErrorCode Copy(const std::string& sourcePath, const std::string& targetPath) override;
    ErrorCode Delete(const std::string& path) override;
    std::unique_ptr<InputFile> OpenForReading(const std::string& path, ErrorCode& error) override;
    std::string Describe(ErrorCode error) override { return inner_.Describe(error); }

    // By kind of call: "list", "rename", "copy", "delete", "open", "read".
    const std::map<std::string, CallTally>& Tallies() const { return tallies_; }
    void Clear() { tallies_.clear(); }
    // Adds one timed call of a kind.
    void Add(const std::string& kind, double milliseconds);

private:
    FileSystem& inner_;
    std::map<std::string, CallTally> tallies_;
};

// Runs `work` `runs` times and prints the tallies of the run of median time
// beside that run's whole time, which `work` returns in milliseconds. `work`
// clears the tallies where its timed part begins, after any untimed set-up.
void PrintBreakdown(const std::string& title, TimedFileSystem& files, int runs, const std::function<double()>& work);

}  // namespace setvora::bench
