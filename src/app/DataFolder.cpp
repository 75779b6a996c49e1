/*
 * Finds the default data folder through the /proc/self/exe link, and falls back to the source
 * tree's when the link cannot be read or no installed folder exists.
 */
#include "app/DataFolder.h"

namespace app {

std::filesystem::path DefaultDataFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path installed =
            (executable.parent_path() / STRATOBLAST_INSTALLED_DATA).lexically_normal();
        if (std::filesystem::is_directory(installed, error)) return installed;
    }
    return STRATOBLAST_SOURCE_DATA;
}

}  // namespace app
