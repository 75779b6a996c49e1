// Reading a file the game did not write: only a regular file is read, and never waited on.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/core/RegularFile.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

TEST(RegularFile, ReadsARegularFileOrSaysWhyNot) {
    const fs::path folder =
        fs::temp_directory_path() / ("regular-file-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "text") << "0123456789";
    fs::create_symlink(folder / "text", folder / "link");
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);

    const struct {
        fs::path file;
        std::size_t limit;
        std::string problem;
        std::string bytes;
    } cases[] = {
        {folder / "text", SIZE_MAX, "", "0123456789"},
        {folder / "text", 4, "", "0123"},
        {folder / "link", SIZE_MAX, "", "0123456789"},
        {folder / "missing", SIZE_MAX, "file not found", ""},
        {folder / "text" / "inside", SIZE_MAX, "file not found", ""},
        {folder, SIZE_MAX, "a folder, not a file", ""},
        // A FIFO with no writer would block a plain open for ever.
        {folder / "fifo", SIZE_MAX, "not a regular file", ""},
        {"/dev/zero", SIZE_MAX, "not a regular file", ""},
    };
    for (const auto& c : cases) {
        std::string bytes = "left over";
        EXPECT_EQ(ReadRegularFile(c.file, bytes, c.limit), c.problem) << c.file;
        EXPECT_EQ(bytes, c.bytes) << c.file;
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace rt
