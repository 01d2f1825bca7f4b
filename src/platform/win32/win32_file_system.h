/*
 * Implements FileSystem with the ANSI file calls. The methods share no state, and failures come
 * back as Win32 error codes, with 0 meaning success and Describe turning a code into text.
 */
#pragma once
// The file system through the ANSI Win32 file functions.

#include "platform/file_system.h"

namespace setvora {

class Win32FileSystem : public FileSystem {
public:
    std::vector<std::string> List(const std::string& pattern, bool includeFolders) override;
    ErrorCode Rename(const std::string& oldPath, const std::string& newPath) override;
    ErrorCode Copy(const std::string& sourcePath, const std::string& targetPath) override;
    ErrorCode Delete(const std::string& path) override;
    std::unique_ptr<InputFile> OpenForReading(const std::string& path, ErrorCode& error) override;
    std::string Describe(ErrorCode error) override;
};

}  // namespace setvora
