/*
 * Holds every file and folder as an Entry in one map keyed by the upper-cased, normalised path, so
 * lookups ignore case and the map's order is the listing order. Set-up calls build the tree,
 * creating missing parents. Each FileSystem operation asks the failure hook first, then checks the
 * path, its parent and the entry's flags, and changes nothing when it returns an error. Each entry
 * stores its parent's key, which listings compare to find a folder's children.
 */
#include "fake_file_system.h"

#include <algorithm>
#include <cstring>

#include "platform/file_pattern.h"
#include "platform/upper_case_table.h"

namespace setvora::testing {

// Describe gives each of these codes its own message; any other code gets a generic one.
constexpr ErrorCode FileNotFound = 2, PathNotFound = 3, AccessDenied = 5, SharingViolation = 32, AlreadyExists = 183;

class FakeFileSystem::Reader : public InputFile {
public:
    // The content is copied in at open time, so later changes to the entry do not reach this
    // reader; the destructor undoes the count.
    Reader(FakeFileSystem& files, std::string path, std::string content)
        : files_(files), path_(std::move(path)), content_(std::move(content)) {
        ++files_.openFiles_;
    }
    ~Reader() override { --files_.openFiles_; }

    std::int64_t Read(char* buffer, std::size_t size) override {
        if (files_.Injected(FileOp::Read, path_) != 0) return -1;
        // At the end count is 0: ten bytes read four at a time give 4, 4, 2, then 0.
        const std::size_t count = std::min(size, content_.size() - position_);
        std::memcpy(buffer, content_.data() + position_, count);
        position_ += count;
        return static_cast<std::int64_t>(count);
    }

private:
    FakeFileSystem& files_;
    std::string path_;
    std::string content_;
    std::size_t position_ = 0;
};

FakeFileSystem::FakeFileSystem() { AddFolder("C:"); }

// Example: "c:/Addon//x/" gives "c:\Addon\x"; trailing backslashes go only while more than two
// characters remain, so "C:\" gives "C:".
std::string FakeFileSystem::Normalise(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == '/') c = '\\';
        if (c == '\\' && !out.empty() && out.back() == '\\') continue;
        out += c;
    }
    while (out.size() > 2 && out.back() == '\\') out.pop_back();
    return out;
}

std::string FakeFileSystem::Key(const std::string& path) { return UpperCase(Normalise(path)); }

// Parent("C:") has no backslash and is empty, which ends AddFolder's recursion.
std::string FakeFileSystem::Parent(const std::string& path) {
    const std::string normal = Normalise(path);
    const std::size_t slash = normal.find_last_of('\\');
    return slash == std::string::npos ? std::string() : normal.substr(0, slash);
}

const FakeFileSystem::Entry* FakeFileSystem::Find(const std::string& path) const {
    const auto it = entries_.find(Key(path));
    return it == entries_.end() ? nullptr : &it->second;
}

FakeFileSystem::Entry* FakeFileSystem::Find(const std::string& path) {
    const auto it = entries_.find(Key(path));
    return it == entries_.end() ? nullptr : &it->second;
}

// The hook sees the normalised path whatever separators the caller used; zero means no failure.
ErrorCode FakeFileSystem::Injected(FileOp op, const std::string& path) const {
    return failure ? failure(op, Normalise(path)) : 0;
}

void FakeFileSystem::AddFolder(const std::string& path) {
    const std::string normal = Normalise(path);
    if (normal.empty() || Find(normal)) return;
    const std::string parent = Parent(normal);
    if (!parent.empty()) AddFolder(parent);
    entries_[Key(normal)] = Entry{normal, true, false, false, {}, Key(Parent(normal))};
}

void FakeFileSystem::AddFile(const std::string& path, const std::string& content) {
    const std::string normal = Normalise(path);
    AddFolder(Parent(normal));
    // Adding a file twice replaces its content and keeps its flags.
    if (Entry* existing = Find(normal)) {
        existing->content = content;
        return;
    }
    entries_[Key(normal)] = Entry{normal, false, false, false, content, Key(Parent(normal))};
}

void FakeFileSystem::SetReadOnly(const std::string& path, bool readOnly) {
    if (Entry* entry = Find(path)) entry->readOnly = readOnly;
}

void FakeFileSystem::SetInUse(const std::string& path, bool inUse) {
    if (Entry* entry = Find(path)) entry->inUse = inUse;
}

void FakeFileSystem::RemoveEntry(const std::string& path) { entries_.erase(Key(path)); }

bool FakeFileSystem::Exists(const std::string& path) const { return Find(path) != nullptr; }

bool FakeFileSystem::IsFolder(const std::string& path) const {
    const Entry* entry = Find(path);
    return entry && entry->folder;
}

std::string FakeFileSystem::Content(const std::string& path) const {
    const Entry* entry = Find(path);
    return entry ? entry->content : std::string();
}

std::vector<std::string> FakeFileSystem::FileNames(const std::string& folder) const {
    std::vector<std::string> names;
    const std::string parentKey = Key(folder);
    for (const auto& [key, entry] : entries_) {
        if (!entry.folder && entry.parentKey == parentKey) names.push_back(LastPathPart(entry.path, AsciiUpperCase));
    }
    return names;  // the map is ordered by upper-cased path: listing order
}

std::vector<std::string> FakeFileSystem::List(const std::string& pattern, bool includeFolders) {
    std::string folder, namePattern;
    // Only slashes are replaced here, so the split falls at the last separator: "C:\Addon\*.ini"
    // gives folder "C:\Addon" and pattern "*.ini", and "C:\Addon\" lists all.
    const std::string slashed = [&] {
        std::string s = pattern;
        std::replace(s.begin(), s.end(), '/', '\\');
        return s;
    }();
    const std::size_t slash = slashed.find_last_of('\\');
    // A pattern with no separator, or a folder that is missing or is a file, lists nothing.
    if (slash == std::string::npos) return {};
    folder = slashed.substr(0, slash);
    namePattern = slashed.substr(slash + 1);
    if (namePattern.empty()) namePattern = '*';
    const Entry* parent = Find(folder);
    if (!parent || !parent->folder) return {};

    std::vector<std::string> names;
    // Dot entries come only below the drive: "C:" normalises to two characters and gets none,
    // while "C:\Addon" gets those the pattern matches.
    if (includeFolders && Normalise(folder).size() > 2) {
        for (const char* dots : {".", ".."}) {
            if (MatchesPattern(dots, namePattern, AsciiUpperCase)) names.push_back(dots);
        }
    }
    const std::string parentKey = Key(folder);
    for (const auto& [key, entry] : entries_) {
        if (entry.parentKey != parentKey || (entry.folder && !includeFolders)) continue;
        const std::string name = LastPathPart(entry.path, AsciiUpperCase);
        if (MatchesPattern(name, namePattern, AsciiUpperCase)) names.push_back(name);
    }
    return names;
}

// The first failing check decides the code; a missing source gives FileNotFound when its folder
// exists and PathNotFound otherwise.
ErrorCode FakeFileSystem::Rename(const std::string& oldPath, const std::string& newPath) {
    if (const ErrorCode injected = Injected(FileOp::Rename, oldPath)) return injected;
    Entry* source = Find(oldPath);
    if (!source) return Find(Parent(oldPath)) ? FileNotFound : PathNotFound;
    const Entry* parent = Find(Parent(newPath));
    if (!parent || !parent->folder) return PathNotFound;
    // A case-only rename keeps the same key, so it does not clash with itself.
    const bool sameFile = Key(oldPath) == Key(newPath);
    if (!sameFile && Find(newPath)) return AlreadyExists;
    if (source->inUse) return SharingViolation;
    // Copied out first because source points into the map and dies with the erase; erasing before
    // inserting lets a case-only rename store the new spelling under the same key.
    Entry moved = *source;
    moved.path = Normalise(newPath);
    moved.parentKey = Key(Parent(newPath));
    entries_.erase(Key(oldPath));
    entries_[Key(newPath)] = moved;
    return 0;
}

// Both paths go through the hook, source first. Unlike Rename, Copy replaces an existing file
// unless it is a folder, read-only or in use.
ErrorCode FakeFileSystem::Copy(const std::string& sourcePath, const std::string& targetPath) {
    if (const ErrorCode injected = Injected(FileOp::Copy, sourcePath)) return injected;
    if (const ErrorCode injected = Injected(FileOp::Copy, targetPath)) return injected;
    const Entry* source = Find(sourcePath);
    if (!source) return Find(Parent(sourcePath)) ? FileNotFound : PathNotFound;
    if (source->folder) return AccessDenied;
    const Entry* parent = Find(Parent(targetPath));
    if (!parent || !parent->folder) return PathNotFound;
    // Copying a file onto itself, in any case, is refused.
    if (Key(sourcePath) == Key(targetPath)) return SharingViolation;
    if (Entry* target = Find(targetPath)) {
        if (target->folder || target->readOnly) return AccessDenied;
        if (target->inUse) return SharingViolation;
        target->content = source->content;
        return 0;
    }
    const std::string content = source->content;
    // A new target starts neither read-only nor in use, whatever the source's flags.
    entries_[Key(targetPath)] = Entry{Normalise(targetPath), false, false, false, content, Key(Parent(targetPath))};
    return 0;
}

ErrorCode FakeFileSystem::Delete(const std::string& path) {
    if (const ErrorCode injected = Injected(FileOp::Delete, path)) return injected;
    const Entry* entry = Find(path);
    if (!entry) return Find(Parent(path)) ? FileNotFound : PathNotFound;
    // Read-only is checked before in-use, so a file that is both gives AccessDenied.
    if (entry->folder || entry->readOnly) return AccessDenied;
    if (entry->inUse) return SharingViolation;
    entries_.erase(Key(path));
    return 0;
}

std::unique_ptr<InputFile> FakeFileSystem::OpenForReading(const std::string& path, ErrorCode& error) {
    // Each later check runs only while error is still zero, so entry is never dereferenced when it
    // is null.
    error = Injected(FileOp::Open, path);
    const Entry* entry = Find(path);
    if (error == 0 && !entry) error = Find(Parent(path)) ? FileNotFound : PathNotFound;
    if (error == 0 && entry->folder) error = AccessDenied;
    if (error == 0 && entry->inUse) error = SharingViolation;
    if (error != 0) return nullptr;
    return std::make_unique<Reader>(*this, Normalise(path), entry->content);
}

std::string FakeFileSystem::Describe(ErrorCode error) {
    switch (error) {
        case FileNotFound:
            return "The system cannot find the file specified.\r\n";
        case PathNotFound:
            return "The system cannot find the path specified.\r\n";
        case AccessDenied:
            return "Access is denied.\r\n";
        case SharingViolation:
            return "The process cannot access the file because it is being used by another process.\r\n";
        case AlreadyExists:
            return "Cannot create a file when that file already exists.\r\n";
        default:
            return "Error " + std::to_string(error) + ".\r\n";
    }
}

}  // namespace setvora::testing
