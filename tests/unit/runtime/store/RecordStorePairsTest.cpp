// Two copies of the game starting at once on a fresh save folder: both savers (tests/saver)
// are started on one pipe and open the store together when it closes, each saving records
// of its own. Both must keep a store on disk, neither may take the other's for a damaged one
// and move it aside, and the store must end up holding both copies' records.
// STRATOBLAST_STORE_PAIRS sets the number of pairs: the test suite's bounded run takes the
// default, the records_pairs target runs 100.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CrashSaves.h"
#include "runtime/store/RecordStore.h"

extern char** environ;

namespace rt {
namespace {

namespace fs = std::filesystem;

constexpr int DefaultPairs = 20;

int PairCount() {
    const char* count = std::getenv("STRATOBLAST_STORE_PAIRS");
    return count != nullptr ? std::atoi(count) : DefaultPairs;
}

/// Starts the saver on `folder` under `name`, reading its stdin from the pipe `gate`, whose
/// closing starts it.
pid_t StartSaver(const fs::path& folder, const std::string& name, const int (&gate)[2]) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, gate[0], STDIN_FILENO);
    // Only the test may hold the writing end, or the pipe never closes.
    posix_spawn_file_actions_addclose(&actions, gate[0]);
    posix_spawn_file_actions_addclose(&actions, gate[1]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string binary = RECORD_SAVER;
    std::string where = folder.string();
    std::string count = "1";
    std::string label = name;
    char* argv[] = {binary.data(), where.data(), count.data(), label.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

TEST(RecordStorePairsTest, TwoGamesStartingTogetherShareOneFreshStore) {
    const int pairs = PairCount();
    ASSERT_GT(pairs, 0) << "STRATOBLAST_STORE_PAIRS must be a positive number";
    std::string pattern = (fs::temp_directory_path() / "records-pairs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path scratch = pattern;
    int movedAside = 0;
    int failedSaves = 0;
    for (int pair = 0; pair < pairs; ++pair) {
        const fs::path folder = scratch / std::to_string(pair);
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        const pid_t first = StartSaver(folder, "first", gate);
        const pid_t second = StartSaver(folder, "second", gate);
        close(gate[0]);
        close(gate[1]);  // both go
        ASSERT_GT(first, 0);
        ASSERT_GT(second, 0);
        for (const pid_t saver : {first, second}) {
            int status = 0;
            waitpid(saver, &status, 0);
            failedSaves += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        for (const auto& entry : fs::directory_iterator(folder)) {
            movedAside += entry.path().filename() != RecordStore::FileName;
        }
        RecordStore store(folder);
        for (const char* name : {"first", "second"}) {
            EXPECT_EQ(store.GetInt(std::string(name) + ":" + crashsaves::SaveKey, 0), 1)
                << "pair " << pair << " lost the records of its " << name << " game";
        }
    }
    EXPECT_EQ(failedSaves, 0) << "of " << 2 * pairs << " games";
    EXPECT_EQ(movedAside, 0) << "stores moved aside in " << pairs << " pairs";
    std::printf("%d pairs: %d games failed to save, %d stores moved aside\n", pairs, failedSaves,
                movedAside);
    fs::remove_all(scratch);
}

}  // namespace
}  // namespace rt
