/*
 * Reads a regular file into memory up to a limit, and reports file trouble as text rather than by
 * exception.
 */
#include "runtime/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace rt {
namespace {

std::string Fault(const char* what) {
    return std::string(what) + " (" + std::strerror(errno) + ")";
}

}  // namespace

// An empty result means success; otherwise it holds the reason and `bytes` is empty. A file longer
// than `limit` is cut there without a problem.
std::string ReadRegularFile(const std::filesystem::path& file, std::string& bytes,
                            std::size_t limit) {
    bytes.clear();
    // Without O_NONBLOCK, opening a FIFO would wait for a writer that may never come.
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT || errno == ENOTDIR ? "file not found" : Fault("cannot be opened");
    }
    struct stat status {};
    std::string problem;
    // Asks the open descriptor, not the path, so the answer is about the very file that is read.
    if (fstat(fd, &status) != 0) {
        problem = Fault("cannot be read");
    } else if (!S_ISREG(status.st_mode)) {
        problem = S_ISDIR(status.st_mode) ? "a folder, not a file" : "not a regular file";
    } else {
        bytes.resize(static_cast<std::size_t>(
            std::min<std::uintmax_t>(static_cast<std::uintmax_t>(status.st_size), limit)));
        std::size_t filled = 0;
        // The file may have grown or shrunk since fstat: read until its end or the limit.
        while (problem.empty() && filled < limit) {
            // A full buffer grows even at the expected end, as only a read of 0 bytes proves the
            // end: 100 bytes become 4296.
            if (filled == bytes.size()) bytes.resize(std::min(limit, bytes.size() * 2 + 4096));
            const ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
            if (got > 0) {
                filled += static_cast<std::size_t>(got);
            } else if (got == 0) {
                break;
            } else if (errno != EINTR) {
                // EINTR falls through to another try.
                problem = Fault("cannot be read");
            }
        }
        bytes.resize(filled);
    }
    close(fd);
    if (!problem.empty()) bytes.clear();
    return problem;
}

}  // namespace rt
