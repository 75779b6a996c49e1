// The game launched on a record store it cannot read: the file is moved aside under a name
// of its own, kept as it was, named on stderr, and the game starts with no records. Every
// case runs in the same save folder, one after another, so each moved file must survive
// the moves that follow it, some of them within the same second.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "DumpReading.h"
#include "GameProcess.h"
#include "runtime/store/RecordStore.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string Game = STRATOBLAST_BINARY;
const std::string GameData = std::string(STRATOBLAST_SOURCE_DIR) + "/data";

/// The records the game has saved, as the last line of a one-frame run's dump shows them.
json RecordsAtLaunch(const fs::path& saveFolder, ProcessResult& run) {
    run = RunProcess(Game, {"--headless", "--data", GameData, "--save-dir", saveFolder.string(),
                            "--seed", "1", "--frames", "1", "--dump", "-"});
    const std::vector<json> dump = ParseDump(run.out);
    return dump.empty() ? json() : dump.back()["records"];
}

std::vector<fs::path> MovedAside(const fs::path& folder) {
    const std::regex aside(R"(records\.sqlite\.corrupt-\d{8}-\d{6}(-\d+)?)");
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (std::regex_match(entry.path().filename().string(), aside)) found.push_back(entry);
    }
    return found;
}

struct DamagedStore {
    const char* name;
    std::string (*damage)(const std::string& goodStore);
};

const DamagedStore Cases[] = {
    {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
    {"zeroed", [](const std::string& good) { return std::string(good.size(), '\0'); }},
    {"not a database", [](const std::string&) { return std::string("HighScoreNormal=900\n"); }},
};

TEST(DamagedRecordsRun, AnUnreadableStoreIsMovedAsideAndTheGameStartsWithDefaults) {
    TempFolder folder;
    const fs::path save = folder.Path() / "save";
    const fs::path file = save / rt::RecordStore::FileName;
    {
        rt::RecordStore store(save);
        store.SetInt("HighScoreNormal", 12345);
        store.SetInt("ClearStageNormal", 4);
        store.Save();
        ASSERT_TRUE(store.Flush());
    }
    ProcessResult run;
    ASSERT_EQ(RecordsAtLaunch(save, run),
              json({{"ClearStageNormal", 4}, {"HighScoreNormal", 12345}}))
        << run.err;
    const std::string good = ReadFile(file);

    std::vector<std::pair<fs::path, std::string>> kept;
    for (const DamagedStore& c : Cases) {
        SCOPED_TRACE(c.name);
        const std::string damaged = c.damage(good);
        fs::remove(file);
        std::ofstream(file, std::ios::binary) << damaged;

        const json records = RecordsAtLaunch(save, run);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(records, json::object());

        std::vector<fs::path> aside = MovedAside(save);
        ASSERT_EQ(aside.size(), kept.size() + 1);
        std::erase_if(aside, [&](const fs::path& p) {
            return std::any_of(kept.begin(), kept.end(),
                               [&](const auto& k) { return k.first == p; });
        });
        ASSERT_EQ(aside.size(), 1u) << "an earlier file was moved over";
        EXPECT_NE(run.err.find("moved it to " + aside[0].string()), std::string::npos) << run.err;
        kept.emplace_back(aside[0], damaged);
        for (const auto& [path, bytes] : kept) EXPECT_EQ(ReadFile(path), bytes) << path;
        EXPECT_EQ(RecordsAtLaunch(save, run), json::object())
            << "the fresh store opens: " << run.err;
        EXPECT_EQ(run.err.find("record store"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace scenario
