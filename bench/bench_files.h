#pragma once
// Laying out the benchmarks' files and folders (untimed set-up only).

#include <cstdint>
#include <string>

namespace setvora::bench {

// Writes the file, creating its folders first.
void WriteFileText(const std::string& path, const std::string& text);
void MakeFolders(const std::string& path);
// Removes a folder with everything in it; nothing when it does not exist.
void RemoveTree(const std::string& path);
void CopyFileOver(const std::string& source, const std::string& target);
std::uint64_t SizeOfFile(const std::string& path);

}  // namespace setvora::bench
