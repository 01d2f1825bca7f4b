#pragma once
// Copy, rename and delete that report a failure at once in an error box and
// then return, so the caller goes on with its next step.

#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "platform/file_system.h"

namespace setvora::ConfigFunctions {

// Renames; never replaces an existing file.
void RenameFileChecked(FileSystem& files, Dialogs& dialogs, const std::string& oldPath, const std::string& newPath);

// Copies, replacing an existing target.
void CopyFileChecked(FileSystem& files, Dialogs& dialogs, const std::string& sourcePath, const std::string& targetPath);

// Copies every file of `sourceFolder` matching `pattern` into `targetFolder`
// under its own name (folders without a trailing backslash).
void CopyMatchingFiles(FileSystem& files, Dialogs& dialogs, const std::string& sourceFolder,
                       const std::string& targetFolder, const std::string& pattern);

// Deletes a file; a failure shows the error box. Returns whether it is gone.
bool DeleteFileChecked(FileSystem& files, Dialogs& dialogs, const std::string& path);

// The text of the error box: heading, the path or paths, and "Discription:"
// followed by the platform's description. Without `secondPath` the box has
// no "to" line and no second path.
std::string FileErrorText(const std::string& heading, const std::string& firstPath,
                          const std::optional<std::string>& secondPath, const std::string& description);

}  // namespace setvora::ConfigFunctions
