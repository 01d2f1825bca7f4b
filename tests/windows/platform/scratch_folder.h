/*
 * Gives each test an empty folder, named from the process id and a counter, in which files are
 * written, read and checked by name, and deletes the whole tree on destruction. Every helper takes
 * a name relative to the folder and builds the full path through Path, so a name may reach into
 * subfolders joined by backslashes.
 */
#pragma once
// A fresh folder under the temporary folder for one test, removed with
// everything in it when the test ends.

#include <windows.h>

#include <string>

#include "platform/win32/unique_handle.h"

namespace setvora::testing {

class ScratchFolder {
public:
    ScratchFolder() {
        // Counts the folders made in this process, so two scratch folders in one run get different
        // names.
        static int counter = 0;
        char temp[MAX_PATH];
        // GetTempPathA returns a path ending in a backslash, so the folder name is appended
        // directly.
        GetTempPathA(MAX_PATH, temp);
        path_ =
            std::string(temp) + "setvora-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter);
        CreateDirectoryA(path_.c_str(), nullptr);
    }
    // Deletes the tree, which is why copying is forbidden: a copy would try to delete the same
    // folder twice.
    ~ScratchFolder() { RemoveTree(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Folder() const { return path_; }
    std::string Path(const std::string& name) const { return path_ + "\\" + name; }

    void AddFolder(const std::string& name) const { CreateDirectoryA(Path(name).c_str(), nullptr); }

    void Write(const std::string& name, const std::string& content) const {
        // CREATE_ALWAYS truncates an existing file, so Write replaces earlier content; the handle
        // closes when it leaves scope.
        const UniqueFileHandle file(
            CreateFileA(Path(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD written = 0;
        WriteFile(file.Get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    }

    // The content, or "<missing>" when the file cannot be opened.
    std::string Read(const std::string& name) const {
        // Shares reading and writing, so the open is not refused while a test holds the file open
        // with a handle that allows reading.
        const UniqueFileHandle file(CreateFileA(Path(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return "<missing>";
        std::string content;
        char buffer[4096];
        DWORD count = 0;
        while (ReadFile(file.Get(), buffer, sizeof buffer, &count, nullptr) && count > 0) content.append(buffer, count);
        return content;
    }

    bool Exists(const std::string& name) const {
        return GetFileAttributesA(Path(name).c_str()) != INVALID_FILE_ATTRIBUTES;
    }

private:
    static void RemoveTree(const std::string& folder) {
        WIN32_FIND_DATAA entry;
        const UniqueFindHandle find(FindFirstFileA((folder + "\\*").c_str(), &entry));
        if (find) {
            do {
                const std::string name = entry.cFileName;
                if (name == "." || name == "..") continue;
                const std::string path = folder + "\\" + name;
                // Clears attributes such as read-only first, since deleting a read-only file is
                // refused.
                SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                    RemoveTree(path);
                } else {
                    DeleteFileA(path.c_str());
                }
            } while (FindNextFileA(find.Get(), &entry));
        }
        // Runs only after the entries are gone, because a folder that still holds entries cannot
        // be removed.
        RemoveDirectoryA(folder.c_str());
    }

    std::string path_;
};

}  // namespace setvora::testing
