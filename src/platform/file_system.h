#pragma once
// What the program needs from the file system. Names are matched in any case;
// renaming never replaces an existing file, copying does.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace setvora {

// The platform's error code of a failed operation (GetLastError); 0 is success.
using ErrorCode = std::uint32_t;

// A file opened for reading. It is closed when the object is destroyed.
class InputFile {
public:
    virtual ~InputFile() = default;
    // Reads up to `size` bytes into `buffer`: the count read, 0 at the end of the
    // file, or -1 on a read error.
    virtual std::int64_t Read(char* buffer, std::size_t size) = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The file listing: the names (without folder) of the entries matching the
    // pattern's last part ("*" any run, "?" one character, any case; a final ".*"
    // also matches a name without extension), in listing order. Folders are
    // included only with `includeFolders`. A pattern ending in a backslash lists
    // every entry of that folder ("." and ".." included).
    virtual std::vector<std::string> List(const std::string& pattern, bool includeFolders) = 0;

    // Fails (183, ERROR_ALREADY_EXISTS) when a file of the new name exists.
    virtual ErrorCode Rename(const std::string& oldPath, const std::string& newPath) = 0;
    // Replaces an existing target.
    virtual ErrorCode Copy(const std::string& sourcePath, const std::string& targetPath) = 0;
    virtual ErrorCode Delete(const std::string& path) = 0;

    // Null with `error` set when the file cannot be opened.
    virtual std::unique_ptr<InputFile> OpenForReading(const std::string& path, ErrorCode& error) = 0;

    // The platform's message text for an error code.
    virtual std::string Describe(ErrorCode error) = 0;
};

// The first name the listing yields, or the empty text when there is none.
std::string FirstMatch(FileSystem& files, const std::string& pattern, bool includeFolders = false);

}  // namespace setvora
