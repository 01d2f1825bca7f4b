#pragma once
// An in-memory file system with Windows semantics: names in any case, listing
// sorted by upper-cased name, rename that never replaces, copy that replaces,
// read-only files and files in use that cannot be deleted or replaced.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace setvora::testing {

enum class FileOp { Rename, Copy, Delete, Open, Read };

class FakeFileSystem : public FileSystem {
public:
    FakeFileSystem();

    // Set-up; parent folders are created as needed.
    void AddFolder(const std::string& path);
    void AddFile(const std::string& path, const std::string& content = "");
    void SetReadOnly(const std::string& path, bool readOnly = true);
    void SetInUse(const std::string& path, bool inUse = true);
    void RemoveEntry(const std::string& path);

    // Inspection.
    bool Exists(const std::string& path) const;
    bool IsFolder(const std::string& path) const;
    std::string Content(const std::string& path) const;
    // The names (as stored) of the files directly in a folder, in listing order.
    std::vector<std::string> FileNames(const std::string& folder) const;
    int OpenFiles() const { return openFiles_; }

    // Called before every operation on a path; a non-zero result makes the
    // operation fail with that code (for Read: the read fails).
    std::function<ErrorCode(FileOp op, const std::string& path)> failure;

    std::vector<std::string> List(const std::string& pattern, bool includeFolders) override;
    ErrorCode Rename(const std::string& oldPath, const std::string& newPath) override;
    ErrorCode Copy(const std::string& sourcePath, const std::string& targetPath) override;
    ErrorCode Delete(const std::string& path) override;
    std::unique_ptr<InputFile> OpenForReading(const std::string& path, ErrorCode& error) override;
    std::string Describe(ErrorCode error) override;

private:
    struct Entry {
        std::string path;  // as created, normalised separators
        bool folder = false;
        bool readOnly = false;
        bool inUse = false;
        std::string content;
        std::string parentKey;  // Key(Parent(path)): listings compare it without rebuilding it
    };
    class Reader;

    static std::string Normalise(const std::string& path);
    static std::string Key(const std::string& path);
    static std::string Parent(const std::string& path);
    const Entry* Find(const std::string& path) const;
    Entry* Find(const std::string& path);
    ErrorCode Injected(FileOp op, const std::string& path) const;

    std::map<std::string, Entry> entries_;  // by upper-cased normalised path
    int openFiles_ = 0;
};

}  // namespace setvora::testing
