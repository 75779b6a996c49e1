/*
 * Gives fuzz targets a per-process folder, a way to fill it and a check that aborts.
 */
#include "FuzzFolder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fuzz {

FuzzFolder::FuzzFolder(const std::string& target)
    : _path(std::filesystem::temp_directory_path() /
            ("stratoblast-fuzz-" + target + "-" + std::to_string(getpid()))) {
    // Process ids get reused, so a folder left by an aborted run may already exist.
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

FuzzFolder::~FuzzFolder() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void Require(bool holds, const std::string& property) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: property broken: %s\n", property.c_str());
    std::abort();
}

void WriteFile(const std::filesystem::path& file, const unsigned char* data, std::size_t size) {
    // The temporary stream closes at the end of this statement, flushing the bytes before
    // returning.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
