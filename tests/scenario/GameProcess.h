#pragma once

// Runs the game's binary as a separate process, the way tools and replays drive it, and
// collects its exit code and output.

#include <filesystem>
#include <string>
#include <vector>

namespace scenario {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// Runs `binary` with `args`, with `environment` entries ("NAME=value") added or replacing
/// the inherited ones.
ProcessResult RunProcess(const std::string& binary, const std::vector<std::string>& args,
                         const std::vector<std::string>& environment = {});

/// A fresh empty folder under the system's temporary folder, removed on destruction.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path _path;
};

std::string ReadFile(const std::filesystem::path& file);

}  // namespace scenario
