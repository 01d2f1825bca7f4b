/*
 * Builds only on the FileSystem interface: FirstMatch takes the whole listing and keeps its first
 * name.
 */
#include "platform/file_system.h"

namespace setvora {

std::string FirstMatch(FileSystem& files, const std::string& pattern, bool includeFolders) {
    const std::vector<std::string> names = files.List(pattern, includeFolders);
    return names.empty() ? std::string() : names.front();
}

}  // namespace setvora
