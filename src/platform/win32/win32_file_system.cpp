#include "platform/win32/win32_file_system.h"

#include <windows.h>

#include <algorithm>

#include "platform/file_pattern.h"
#include "platform/win32/code_page_case.h"
#include "platform/win32/unique_handle.h"

namespace setvora {
namespace {

// The code of a call that has just failed; never 0, which would read as success.
ErrorCode LastFailure() {
    const DWORD error = GetLastError();
    return error != 0 ? error : ERROR_GEN_FAILURE;
}

ErrorCode Outcome(BOOL succeeded) { return succeeded ? 0 : LastFailure(); }

class Win32InputFile : public InputFile {
public:
    explicit Win32InputFile(UniqueFileHandle file) : file_(std::move(file)) {}

    std::int64_t Read(char* buffer, std::size_t size) override {
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
        DWORD count = 0;
        if (!ReadFile(file_.Get(), buffer, wanted, &count, nullptr)) return -1;
        return count;
    }

private:
    UniqueFileHandle file_;
};

// Whether a name the platform found really matches the pattern. The platform
// also matches generated 8.3 names ("*.BGL" finds "x.BGLX"), which would let a
// switched-off scenery file pass for an active one, so wildcard patterns are
// checked again on the long name, in the code page's case as the platform
// ignores it. A pattern without wildcards can meet a short name only through a
// "~"; otherwise the platform's own match stands.
bool LongNameMatches(const char* name, const std::string& pattern, const UpperCaseTable& codePage) {
    if (pattern.find_first_of("*?") != std::string::npos) return MatchesPattern(name, pattern, codePage);
    return pattern.find('~') == std::string::npos || lstrcmpiA(name, pattern.c_str()) == 0;
}

}  // namespace

std::vector<std::string> Win32FileSystem::List(const std::string& pattern, bool includeFolders) {
    const UpperCaseTable& codePage = SystemUpperCase();
    const bool wholeFolder = EndsInBackslash(pattern, codePage);
    const std::string search = wholeFolder ? pattern + "*" : pattern;
    const std::string namePattern = LastPathPart(search, codePage);

    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    UniqueFindHandle find(FindFirstFileA(search.c_str(), &entry));
    if (!find) return names;
    do {
        const bool folder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if ((includeFolders || !folder) && LongNameMatches(entry.cFileName, namePattern, codePage))
            names.emplace_back(entry.cFileName);
    } while (FindNextFileA(find.Get(), &entry));
    return names;
}

ErrorCode Win32FileSystem::Rename(const std::string& oldPath, const std::string& newPath) {
    return Outcome(MoveFileA(oldPath.c_str(), newPath.c_str()));
}

ErrorCode Win32FileSystem::Copy(const std::string& sourcePath, const std::string& targetPath) {
    return Outcome(CopyFileA(sourcePath.c_str(), targetPath.c_str(), FALSE));
}

ErrorCode Win32FileSystem::Delete(const std::string& path) { return Outcome(DeleteFileA(path.c_str())); }

std::unique_ptr<InputFile> Win32FileSystem::OpenForReading(const std::string& path, ErrorCode& error) {
    // Others may keep writing the file while it is read.
    UniqueFileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        error = LastFailure();
        return nullptr;
    }
    error = 0;
    return std::make_unique<Win32InputFile>(std::move(file));
}

std::string Win32FileSystem::Describe(ErrorCode error) {
    char text[2048];
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                        text, sizeof text, nullptr);
    return std::string(text, length);
}

}  // namespace setvora
