#pragma once

// What the fuzz targets share: a scratch folder, file writing and property checks.

#include <filesystem>
#include <string>

namespace fuzz {

/// A scratch folder under the temporary directory for one fuzzing process, removed when the
/// process ends normally. Named after the target and the process, so that fuzzers running
/// side by side (or libFuzzer's parallel jobs) never share one.
class FuzzFolder final {
public:
    explicit FuzzFolder(const std::string& target);
    ~FuzzFolder();
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Stops the run as a crash when a property of the code under test does not hold, so that
/// libFuzzer keeps the input that broke it.
void Require(bool holds, const std::string& property);

/// Writes `size` bytes to `file`, replacing what it held.
void WriteFile(const std::filesystem::path& file, const unsigned char* data, std::size_t size);

}  // namespace fuzz
