/*
 * Wraps the file system's copy, rename and delete, so that a non-zero error code becomes an error
 * box whose text comes from FileErrorText and the platform's description. The caller then carries
 * on. CopyMatchingFiles lists the source with the pattern and copies each name through
 * CopyFileChecked, so each failing file gets its own box.
 */
#include "services/file_operations.h"

namespace setvora::ConfigFunctions {
namespace {

void ShowFileError(FileSystem& files, Dialogs& dialogs, ErrorCode error, const std::string& heading,
                   const std::string& firstPath, const std::optional<std::string>& secondPath) {
    // The box has only an OK button, the error icon and the caption "Error!".
    dialogs.ShowMessage(FileErrorText(heading, firstPath, secondPath, files.Describe(error)), MessageButtons::Ok,
                        MessageIcon::Error, "Error!");
}

}  // namespace

std::string FileErrorText(const std::string& heading, const std::string& firstPath,
                          const std::optional<std::string>& secondPath, const std::string& description) {
    std::string text = heading + "\n" + firstPath + "\n";
    // Example: heading "H", paths "a" and "b", description "d" give "H\na\nto\nb\nDiscription:d".
    if (secondPath) text += "to\n" + *secondPath + "\n";
    return text + "Discription:" + description;
}

void RenameFileChecked(FileSystem& files, Dialogs& dialogs, const std::string& oldPath, const std::string& newPath) {
    if (const ErrorCode error = files.Rename(oldPath, newPath))
        ShowFileError(files, dialogs, error, "Error while file rename of", oldPath, newPath);
}

void CopyFileChecked(FileSystem& files, Dialogs& dialogs, const std::string& sourcePath,
                     const std::string& targetPath) {
    if (const ErrorCode error = files.Copy(sourcePath, targetPath))
        ShowFileError(files, dialogs, error, "Error while file copy from", sourcePath, targetPath);
}

void CopyMatchingFiles(FileSystem& files, Dialogs& dialogs, const std::string& sourceFolder,
                       const std::string& targetFolder, const std::string& pattern) {
    // The listing is asked without folders, and a failed copy shows its box without ending the
    // loop.
    for (const std::string& name : files.List(sourceFolder + "\\" + pattern, false))
        CopyFileChecked(files, dialogs, sourceFolder + "\\" + name, targetFolder + "\\" + name);
}

bool DeleteFileChecked(FileSystem& files, Dialogs& dialogs, const std::string& path) {
    const ErrorCode error = files.Delete(path);
    if (error) ShowFileError(files, dialogs, error, "Error while file delete of", path, std::nullopt);
    // Success is the code 0, the same test that decided whether the box was shown.
    return error == 0;
}

}  // namespace setvora::ConfigFunctions
