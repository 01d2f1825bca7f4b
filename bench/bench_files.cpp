/*
 * Untimed set-up helpers built on std::filesystem and ofstream. The writer and the copier create
 * the parent folders first, so callers can name a path whose folder does not exist yet.
 */
#include "bench_files.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace setvora::bench {

void WriteFileText(const std::string& path, const std::string& text) {
    MakeFolders(std::filesystem::path(path).parent_path().string());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Checking the stream after the flush catches both a failed open and a failed write.
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

void MakeFolders(const std::string& path) { std::filesystem::create_directories(path); }

void RemoveTree(const std::string& path) {
    std::error_code ignored;  // what is left is found by the next set-up's checks
    std::filesystem::remove_all(path, ignored);
}

void CopyFileOver(const std::string& source, const std::string& target) {
    MakeFolders(std::filesystem::path(target).parent_path().string());
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
}

std::uint64_t SizeOfFile(const std::string& path) { return std::filesystem::file_size(path); }

}  // namespace setvora::bench
