// The record store under crashes: the saver (tests/saver) is killed with SIGKILL at random
// moments, again and again, until it has committed a number of saves, and after every kill
// the store is opened as the game opens it. A kill may fall while the saver starts, opens
// the file, rolls back a journal an earlier kill left, writes a save or reports one.
// STRATOBLAST_CRASH_SAVES sets the number of saves: the test suite's bounded run takes the
// default, the records_crash target runs 500.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "CrashSaves.h"
#include "runtime/store/RecordStore.h"

extern char** environ;

namespace rt {
namespace {

namespace fs = std::filesystem;

constexpr int DefaultSaveCount = 150;

int SaveCount() {
    const char* count = std::getenv("STRATOBLAST_CRASH_SAVES");
    return count != nullptr ? std::atoi(count) : DefaultSaveCount;
}

/// How one run of the saver ended.
struct SaverRun {
    int lastReported = 0;  // the number of the last save it reported committed; 0 for none
    bool killed = false;
    int exitCode = 0;
};

/// Starts the saver on `folder` for `count` saves, waits until it has reported `reports`
/// of them, then for `delay`, and kills it.
SaverRun RunAndKill(const fs::path& folder, int count, int reports,
                    std::chrono::microseconds delay) {
    int out[2];
    if (pipe(out) != 0) ADD_FAILURE() << "no pipe";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::string binary = RECORD_SAVER;
    std::string where = folder.string();
    std::string saves = std::to_string(count);
    char* argv[] = {binary.data(), where.data(), saves.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    SaverRun run;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << binary;
        close(out[0]);
        return run;
    }

    std::string received;
    char buffer[256];
    const auto readSome = [&] {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n > 0) received.append(buffer, static_cast<std::size_t>(n));
        return n > 0;
    };
    while (std::count(received.begin(), received.end(), '\n') < reports && readSome()) {
    }
    std::this_thread::sleep_for(delay);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    while (readSome()) {
    }
    close(out[0]);

    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const std::size_t end = received.rfind('\n');
    if (end != std::string::npos) {
        const std::size_t start = received.rfind('\n', end - 1);
        run.lastReported = std::stoi(received.substr(start == std::string::npos ? 0 : start + 1));
    }
    return run;
}

/// A fresh folder under the system's temporary folder, removed with everything in it.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "records-crash-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no folder at " << pattern;
        path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

TEST(RecordStoreCrashTest, EveryKillLeavesTheRecordsOfOneWholeSave) {
    const ScratchFolder scratch;
    const fs::path& folder = scratch.path;
    const fs::path file = folder / RecordStore::FileName;

    const int saveCount = SaveCount();
    ASSERT_GT(saveCount, 0) << "STRATOBLAST_CRASH_SAVES must be a positive number";
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> reports(0, 3);
    std::uniform_int_distribution<int> delay(0, 2000);
    int held = 0;
    int kills = 0;
    int journalsLeft = 0;
    int committedUnreported = 0;
    for (int runs = 1; held < saveCount; ++runs) {
        // A kill before the first save leaves nothing new, but only now and then.
        ASSERT_LE(runs, 10 * saveCount) << "the saver stopped saving at save " << held;
        const SaverRun run = RunAndKill(folder, saveCount - held, reports(random),
                                        std::chrono::microseconds(delay(random)));
        ASSERT_TRUE(run.killed || run.exitCode == 0) << "the saver failed: " << run.exitCode;
        kills += run.killed;
        const int reported = std::max(held, run.lastReported);
        journalsLeft += fs::exists(fs::path(file) += "-journal");

        ::testing::internal::CaptureStderr();
        RecordStore store(folder);
        const std::string warning = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(warning.empty()) << "after save " << reported << ": " << warning;
        ASSERT_TRUE(store.Persistent());

        // The save reported last, or the one after it when the kill fell between its commit
        // and its report; never an older one.
        const int save = store.GetInt(crashsaves::SaveKey, 0);
        ASSERT_TRUE(save == reported || save == reported + 1)
            << "the store holds save " << save << " after save " << reported << " was reported";
        committedUnreported += save > reported;
        const std::size_t expected = save == 0 ? 0 : crashsaves::RecordCount + 1;
        ASSERT_EQ(store.Saved().size(), expected) << "save " << save;
        for (const auto& [key, value] : store.Saved()) {
            ASSERT_EQ(value, save) << key << " comes from another save than " << save;
        }
        held = save;
    }
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path());
    EXPECT_EQ(left, std::vector<fs::path>{file}) << "nothing was moved aside";
    std::printf(
        "%d saves, %d kills: %d left a journal to roll back, %d fell between a commit "
        "and its report\n",
        saveCount, kills, journalsLeft, committedUnreported);
    EXPECT_GT(journalsLeft, 0) << "no kill fell inside a save";
}

}  // namespace
}  // namespace rt
