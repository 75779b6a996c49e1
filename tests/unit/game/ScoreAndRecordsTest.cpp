// The score displays, the remaining-lives icons, and the rule by which a stage start writes
// the high score and the cleared stage of the selected difficulty.

#include <gmock/gmock.h>

#include "GameFixture.h"
#include "runtime/scene/Scene.h"

namespace gametest {
namespace {

class ScoreAndRecordsTest : public GameFixture {
protected:
    /// Whether a record was committed since the last look.
    bool TookSave() {
        bool saved = false;
        // TakeAll hands over the events of every type, so those that are not saves are dropped
        // here as well. The loop runs to the end, and one save among them is enough.
        for (const auto& event : services.events.TakeAll()) saved |= event["type"] == "save";
        return saved;
    }
    const std::map<std::string, int, std::less<>>& Saved() const { return records->Saved(); }
};

TEST_F(ScoreAndRecordsTest, ScoresShowSevenDigitsAtLeastAndLongerOnesInFull) {
    EXPECT_EQ(game::GameManager::FormatScore(0), "0000000");
    // Three digits get four zeros in front; the eight digits of 12345678 below are not cut to
    // seven.
    EXPECT_EQ(game::GameManager::FormatScore(500), "0000500");
    EXPECT_EQ(game::GameManager::FormatScore(9999999), "9999999");
    EXPECT_EQ(game::GameManager::FormatScore(12345678), "12345678");
}

TEST_F(ScoreAndRecordsTest, BeginShowsTheStoredHighScoreOfTheDifficultyAndLeavesTheScore) {
    StoreRecord("HighScoreHard", 4200);
    StoreRecord("HighScoreNormal", 77);
    // The argument picks the difficulty whose keys are used: 2 reads HighScoreHard, 0 the Easy
    // keys, and no argument the Normal ones. The 77 stored for Normal must not show up here.
    Load(2);
    Frame();
    EXPECT_EQ(Text("Canvas/HighScore"), "0004200");
    // Only the high score is written at the start; the score's display keeps its text instead of
    // turning to 0000000.
    EXPECT_EQ(Text("Canvas/Score"), "SCORE");
}

TEST_F(ScoreAndRecordsTest, AddScoreRaisesTheHighScoreOnlyWhenPassed) {
    StoreRecord("HighScoreNormal", 1000);
    Load();
    Frame();
    // 600 stays under the stored 1000, so only the score moves. The second 600 makes 1200, which
    // passes it and lifts both displays.
    manager->AddScore(600);
    EXPECT_EQ(Text("Canvas/Score"), "0000600");
    EXPECT_EQ(Text("Canvas/HighScore"), "0001000");
    manager->AddScore(600);
    EXPECT_EQ(Text("Canvas/Score"), "0001200");
    EXPECT_EQ(Text("Canvas/HighScore"), "0001200");
    EXPECT_EQ(Fields()["_highScore"], 1200);
}

TEST_F(ScoreAndRecordsTest, TheFirstStageStartWritesZeroToAnEmptyStore) {
    Load();
    Frame();
    EXPECT_EQ(Text("Canvas/HighScore"), "0000000");
    // The first frame shows the high score but writes nothing; the record follows on the second.
    // Score 0 equals high score 0, which is enough to write it, while no clear stage is stored.
    EXPECT_FALSE(TookSave());
    Frame();
    EXPECT_TRUE(TookSave());
    EXPECT_EQ(Saved(), (std::map<std::string, int, std::less<>>{{"HighScoreNormal", 0}}));
}

TEST_F(ScoreAndRecordsTest, ClearingStageTwoOnHardWritesItWhenStageThreeStarts) {
    StoreRecord("HighScoreHard", 5000);
    Load(2);
    Frame();
    Frame();
    EXPECT_FALSE(TookSave());  // below the high score, stage 0 cleared: nothing to write
    // 100 points stay far below 5000, so a save seen later can only come from the cleared stage.
    manager->AddScore(100);
    manager->ClearStage();
    // Clearing a stage writes nothing by itself. The run lasts until the next stage has started,
    // which is when the record is decided.
    Run(3.1);
    EXPECT_EQ(Clones("Stage2").size(), 1u);
    EXPECT_FALSE(TookSave());  // clearing stage 1 alone leaves the clear stage as read
    manager->ClearStage();
    Run(3.1);
    EXPECT_EQ(Clones("Stage3").size(), 1u);
    EXPECT_TRUE(TookSave());
    EXPECT_EQ(Saved(), (std::map<std::string, int, std::less<>>{{"ClearStageHard", 2},
                                                                {"HighScoreHard", 5000}}));
}

struct SaveCase {
    const char* what;
    int storedClear;  // 0: absent
    int stage, score, highScore;
    std::map<std::string, int, std::less<>> written;  // empty: no flush
};

// The rows use Easy keys because the test loads difficulty 0. A score equal to the high score
// writes it: 900 of 900 does, 10 of 900 does not. A stage is written when it is above the stored
// one, with an absent key acting as 1: 4 over 3 is written, 3 over 3 and 1 over nothing are not.
const SaveCase SaveCases[] = {
    {"holding the high score writes it and flushes", 0, 0, 0, 0, {{"HighScoreEasy", 0}}},
    {"a tie is written again", 3, 2, 900, 900, {{"HighScoreEasy", 900}}},
    {"below the high score and no new stage: nothing", 3, 3, 10, 900, {}},
    {"below the high score, a new stage: the stage only", 3, 4, 10, 900, {{"ClearStageEasy", 4}}},
    {"both", 0, 5, 900, 900, {{"HighScoreEasy", 900}, {"ClearStageEasy", 5}}},
    {"stage 1 against an absent key counts as cleared", 0, 1, 10, 900, {}},
};

// Each case on a store of its own.
class SaveRule : public ScoreAndRecordsTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveRule, SaveFollowsTheRecordRule) {
    const SaveCase& c = GetParam();
    SCOPED_TRACE(c.what);
    Load(0);
    std::map<std::string, int, std::less<>> expected = c.written;
    if (c.storedClear > 0) StoreRecord("ClearStageEasy", c.storedClear);
    // Saved returns a reference, so this takes a copy that Save cannot change.
    const auto before = Saved();
    // Drops the events of loading and storing, so that TookSave sees only what Save causes.
    services.events.TakeAll();
    manager->Save(c.stage, c.score, c.highScore);
    EXPECT_EQ(TookSave(), !c.written.empty());
    // Keys that Save leaves alone must keep their values. try_emplace does not overwrite, so where
    // stage 4 replaces a stored 3 the expected value stays 4.
    for (const auto& [key, value] : before) expected.try_emplace(key, value);
    EXPECT_EQ(Saved(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveRule, ::testing::ValuesIn(SaveCases));

TEST_F(ScoreAndRecordsTest, TwoIconsShowTheSpareLives) {
    Load();
    Frame();
    const auto icons = Clones("Icon");
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->Parent(), nullptr);
    EXPECT_EQ(icons[0]->Position(), (rt::Vec3{-3.65f, -6.75f, 0.0f}));
    EXPECT_EQ(icons[1]->Position(), (rt::Vec3{-3.15f, -6.75f, 0.0f}));
    EXPECT_EQ(Fields()["_playerLefts"], (nlohmann::ordered_json{"Icon(Clone)", "Icon(Clone)"}));
    // Showing the icons again with no life lost must leave both visible.
    manager->ShowPlayerLefts();
    EXPECT_TRUE(icons[0]->ActiveSelf());
    EXPECT_TRUE(icons[1]->ActiveSelf());
}

}  // namespace
}  // namespace gametest
