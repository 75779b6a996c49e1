// The fixture game driven through the automation command line, as tools and replays do.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "DumpReading.h"
#include "GameProcess.h"

namespace scenario {
namespace {

using nlohmann::json;

// Starts the fixture binary as a child process with command-line options and judges it from
// outside, by its exit code, its error text and the dump, sound file or records it produces. A
// test writes its input file if it needs one, passes options through the shared fixture class,
// requires the expected exit code, and then reads the dump as one JSON value per dumped frame.
// Objects are looked up in a frame by name or path. Two tests build the whole command themselves,
// one to use a damaged copy of the data and one to put the game in a shell pipe.
const std::string Fixture = STRATOBLAST_FIXTURE_BINARY;
const std::string FixtureData = std::string(STRATOBLAST_TEST_DIR) + "/fixture/data";

// Joins the events of the dumped lines in dump order, so a test can ask whether something happened
// without knowing its frame.
std::vector<json> AllEvents(const std::vector<json>& dump) {
    std::vector<json> events;
    for (const json& line : dump) {
        for (const json& event : line["events"]) events.push_back(event);
    }
    return events;
}

// GoogleTest builds a new object for each test, so tests share no files, while several runs within
// one test use the same save folder.
class FixtureRun : public testing::Test {
protected:
    ProcessResult Run(std::vector<std::string> args) {
        std::vector<std::string> full = {"--headless", "--data", FixtureData, "--save-dir",
                                         (_folder.Path() / "save").string()};
        // The caller's arguments go last, so a case can give an option such as --data or
        // --save-dir a second time, as the empty-path cases do.
        full.insert(full.end(), args.begin(), args.end());
        return RunProcess(Fixture, full);
    }
    // Puts a file in the test's own folder, beside the save folder, and returns its path as a
    // string, ready to be an argument.
    std::string Write(const std::string& name, const std::string& text) {
        return _folder.Write(name, text).string();
    }

    TempFolder _folder;
};

TEST_F(FixtureRun, CatchesDropsSavesTheRecordAndEndsTheScene) {
    // Frames count from 0, so 400 frames end at 399. That is no multiple of 50, so the step alone
    // would not dump it.
    const ProcessResult run =
        Run({"--seed", "7", "--frames", "400", "--dump", "-", "--dump-every", "50"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> dump = ParseDump(run.out);
    // A fatal check, because back() on an empty vector is undefined.
    ASSERT_FALSE(dump.empty());
    EXPECT_EQ(dump.back()["frame"], 399) << "the last frame is always dumped";
    EXPECT_EQ(dump.back()["scene"], "FixtureEnd");
    // The scene file sets "goal" to 3, which the bad-data test further down also relies on;
    // changing it there affects both tests.
    EXPECT_EQ(dump.back()["records"]["FixtureBest"], 3);

    const std::vector<json> events = AllEvents(dump);
    // Compares whole JSON objects, so an event with one field more or less than the wanted one
    // does not match.
    const auto has = [&](const json& wanted) {
        return std::find(events.begin(), events.end(), wanted) != events.end();
    };
    EXPECT_TRUE(has({{"type", "scene"}, {"name", "FixtureScene"}}));
    EXPECT_TRUE(has({{"type", "scene"}, {"name", "FixtureEnd"}}));
    EXPECT_TRUE(has({{"type", "save"}}));

    // Drops that fall past the catcher leave the scene, so the object count stays small.
    for (const json& line : dump) EXPECT_LT(line["objects"].size(), 40u) << line["frame"];
}

TEST_F(FixtureRun, SameSeedAndInputGiveTheSameRun) {
    const std::string input = Write("input.jsonl",
                                    "{\"frame\":3,\"pointer\":\"down\",\"x\":270,\"y\":800}\n"
                                    "{\"frame\":9,\"pointer\":\"move\",\"x\":300,\"y\":790}\n"
                                    "{\"frame\":40,\"pointer\":\"up\",\"x\":300,\"y\":790}\n");
    const std::vector<std::string> args = {"--seed",  "11",  "--frames", "300",
                                           "--input", input, "--dump",   "-"};
    const ProcessResult first = Run(args);
    // Uses the same save folder as the first run, so anything that run left there is present now,
    // and the output must still match byte for byte.
    const ProcessResult second = Run(args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, second.out);

    std::vector<std::string> otherSeed = args;
    // Index 1 is the value after "--seed", so the seed must stay first in args. The differing
    // output shows that the match above does not come from a seed that is ignored.
    otherSeed[1] = "12";
    EXPECT_NE(Run(otherSeed).out, first.out);
}

TEST_F(FixtureRun, DraggingMovesTheCatcherByThePointersMotion) {
    const std::string input = Write("input.jsonl",
                                    "{\"frame\":5,\"pointer\":\"down\",\"x\":100,\"y\":500}\n"
                                    "{\"frame\":10,\"pointer\":\"move\",\"x\":160,\"y\":500}\n");
    // Frame 4 is the last before the finger goes down, and frame 10 is both the frame of the move
    // and the last of the 11, yet it must be dumped only once.
    const ProcessResult run = Run({"--seed", "1", "--frames", "11", "--input", input, "--dump", "-",
                                   "--dump-frames", "4,10"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> dump = ParseDump(run.out);
    ASSERT_EQ(dump.size(), 2u);
    // 540 x 960 pixels show 9 x 16 units: 60 pixels a unit, so 60 pixels right is 1 unit.
    EXPECT_FLOAT_EQ(FindObject(dump[0], "Catcher")["pos"][0].get<float>(), 0.0f);
    // The motion counts, not the place: if x 0 is mid-screen, a catcher that jumped to the finger
    // would stand at (160 - 270) / 60, about -1.83.
    EXPECT_FLOAT_EQ(FindObject(dump[1], "Catcher")["pos"][0].get<float>(), 1.0f);
    EXPECT_EQ(FindObject(dump[1], "Catcher")["fields"]["Catcher"]["_status"], "Dragging");
}

TEST_F(FixtureRun, DumpTagsKeepOnlyTheObjectsCarryingThem) {
    const ProcessResult run =
        Run({"--seed", "1", "--frames", "3", "--dump", "-", "--dump-tags", "Player"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> dump = ParseDump(run.out);
    ASSERT_FALSE(dump.empty());
    // Fatal, since the next line indexes the first element and a const JSON array does not check
    // its bounds.
    ASSERT_EQ(dump.back()["objects"].size(), 1u);
    EXPECT_EQ(dump.back()["objects"][0]["name"], "Catcher");
}

TEST_F(FixtureRun, PressClicksButtonsAndExitOnSceneStops) {
    const std::string input = Write("input.jsonl",
                                    "{\"frame\":1,\"press\":\"Canvas/Panel/BumpButton\"}\n"
                                    "{\"frame\":2,\"press\":\"Canvas/Panel/BumpButton\"}\n"
                                    "{\"frame\":3,\"press\":\"Canvas/Panel/EndButton\"}\n");
    // No frame count is given: reaching FixtureEnd is what should end this run.
    const ProcessResult run =
        Run({"--seed", "1", "--input", input, "--exit-on-scene", "FixtureEnd", "--dump", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> dump = ParseDump(run.out);
    // Frames 0 to 3 each give a line, so an index into the dump is also the frame number. The
    // press in frame 3 must show the new scene in that same frame.
    ASSERT_EQ(dump.size(), 4u);
    // Both presses have taken effect by frame 2, and the field reads 4 after two of them, so it is
    // not a plain count of presses.
    EXPECT_EQ(FindObject(dump[2], "Director")["fields"]["Director"]["_bumps"], 4);
    EXPECT_EQ(FindObject(dump[0], "Canvas/Panel/EndButton")["button"],
              json({{"target", "Director"}, {"method", "Load"}, {"arg", "FixtureEnd"}}));
    EXPECT_EQ(dump[3]["scene"], "FixtureEnd");
    EXPECT_EQ(FindObject(dump[3], "Canvas/Thanks")["text"], "THE END");
}

TEST_F(FixtureRun, WritesTheMixedAudio) {
    const std::string wav = (_folder.Path() / "out.wav").string();
    const ProcessResult run = Run({"--seed", "1", "--frames", "60", "--audio-out", wav});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string bytes = ReadFile(wav);
    // A plain PCM WAV header takes 44 bytes, so a larger file holds something besides the header.
    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // The looping hum plays from the scene's start: the file is not silent.
    EXPECT_NE(bytes.find_first_not_of('\0', bytes.find("data") + 8), std::string::npos);
}

TEST_F(FixtureRun, CheckDataPassesOnGoodData) {
    const ProcessResult run = Run({"--check-data"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(FixtureRun, BadDataStopsWithTheFileAndPathNamed) {
    const std::filesystem::path data = _folder.Path() / "data";
    std::filesystem::copy(FixtureData, data, std::filesystem::copy_options::recursive);
    // The assets folder stands beside the data folder in the fixture, and the copy keeps that
    // layout.
    std::filesystem::copy(std::filesystem::path(FixtureData).parent_path() / "assets",
                          _folder.Path() / "assets", std::filesystem::copy_options::recursive);
    std::string scene = ReadFile(data / "scenes/FixtureScene.json");
    // The 9 is the length of "goal": 3 with its quotes and space. If the scene file is reformatted
    // so that the text is not found, replace throws std::out_of_range and the test fails.
    scene.replace(scene.find("\"goal\": 3"), 9, "\"goal\": \"three\"");
    Write("data/scenes/FixtureScene.json", scene);
    Write("data/templates/Drop.json", "{\"object\": {\"name\": \"Drop\",");

    const ProcessResult run =
        RunProcess(Fixture, {"--headless", "--data", data.string(), "--frames", "5"});
    EXPECT_EQ(run.exitCode, 1);
    // The path counts from 0: the second object, its first behaviour.
    EXPECT_NE(run.err.find("FixtureScene.json: /objects/1/behaviours/0/fields/goal"),
              std::string::npos)
        << run.err;

    // The check must name both faults in one run, the field of the wrong type and the syntax
    // error, so it cannot stop at the first.
    const ProcessResult check = RunProcess(Fixture, {"--data", data.string(), "--check-data"});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.err.find("/fields/goal"), std::string::npos) << check.err;
    EXPECT_NE(check.err.find("Drop.json:1:"), std::string::npos) << "syntax errors give a line";
}

// One row of the table below: the name labels a failure, the arguments go through Run, and the
// message need only be part of the error text.
struct BadRun {
    const char* name;
    std::vector<std::string> args;
    // In the table, 2 means the command line itself was refused, and 1 means it was accepted but a
    // file, scene or output failed.
    int exitCode;
    const char* message;
};

TEST_F(FixtureRun, BadCommandLinesAndInputFilesAreNamed) {
    const std::string badInput = Write("bad.jsonl",
                                       "{\"frame\":1,\"pointer\":\"down\",\"x\":1,\"y\":2}\n"
                                       "{\"frame\":2,\"pointer\":\"sideways\",\"x\":1,\"y\":2}\n");
    const std::string noFrame = Write("noframe.jsonl", "{\"key\":\"Escape\"}\n");
    // Puts a valid line ahead of the faulty one, so the expected ":2" proves that lines are
    // counted, not just that the file is named.
    const auto line = [this](const char* name, const std::string& text) {
        return Write(name, "{\"frame\":1,\"keydown\":\"Left\"}\n" + text + "\n");
    };
    const std::string badAxis = line("axis.jsonl", R"({"frame":2,"pad":"leftz","value":1})");
    const std::string badValue =
        line("value.jsonl", R"({"frame":2,"pad":"lefttrigger","value":-1})");
    const std::string noDown = line("down.jsonl", R"({"frame":2,"padbutton":"a"})");
    const std::string strayValue = line("stray.jsonl", R"({"frame":2,"keyup":"Left","value":1})");
    // Once, a pointer this far off turned the ship's position into NaN for the rest of the run.
    const std::string farPointer =
        Write("far.jsonl", "{\"frame\":1,\"pointer\":\"down\",\"x\":1e39,\"y\":2}\n");
    // Holds the path of the placeholder file, not of the folder; the case below takes its parent.
    const std::string folder = Write("folder/placeholder", "");
    // Several rows sit at or beyond a limit: 16385 is one past the widest window and 0 one below
    // the narrowest. The "nan" row matters because NaN compares false with both bounds, so a check
    // for too small or too large would let it through. On Linux, /dev/full opens normally and
    // fails writes with "No space left on device", which gives the full-disk rows their error
    // without filling a disk.
    const std::vector<BadRun> cases = {
        {"unknown option", {"--fly"}, 2, "--fly"},
        {"bad number", {"--frames", "ten"}, 2, "--frames"},
        {"missing value", {"--seed"}, 2, "--seed"},
        {"bad window", {"--window", "540by960"}, 2, "--window"},
        {"bad difficulty", {"--difficulty", "insane"}, 2, "--difficulty"},
        {"empty tag", {"--dump-tags", "Player,"}, 2, "--dump-tags"},
        {"bad pointer phase", {"--input", badInput, "--frames", "3"}, 1, "bad.jsonl:2"},
        {"missing frame", {"--input", noFrame, "--frames", "3"}, 1, "noframe.jsonl:1"},
        {"unknown pad axis", {"--input", badAxis}, 1, "axis.jsonl:2: field \"pad\""},
        {"trigger below 0", {"--input", badValue}, 1, "value.jsonl:2: field \"value\""},
        {"pad button without down", {"--input", noDown}, 1, "down.jsonl:2: field \"down\""},
        {"value on a key line", {"--input", strayValue}, 1, "stray.jsonl:2: field \"value\""},
        {"missing input file", {"--input", "/nonexistent/input.jsonl"}, 1, "input.jsonl"},
        {"unknown scene", {"--scene", "NoSuchScene", "--frames", "1"}, 1, "NoSuchScene"},
        {"window past the largest",
         {"--window", "16385x960"},
         2,
         "--window: must be from 1 to 16384, got \"16385\""},
        {"window of no width", {"--window", "0x960"}, 2, "--window: must be from 1 to 16384"},
        {"window past a long long",
         {"--window", "540x99999999999999999999"},
         2,
         "--window: \"99999999999999999999\" is out of range"},
        {"frame time past the clock's cap",
         {"--dt", "0.5"},
         2,
         "--dt: must be from 0.0001 to 0.1 seconds, got \"0.5\""},
        {"frame time too short to move", {"--dt", "1e-50"}, 2, "--dt: must be from 0.0001"},
        {"frame time that is no number", {"--dt", "nan"}, 2, "--dt: must be from 0.0001"},
        {"empty dump path", {"--dump", ""}, 2, "--dump: expected a path, got an empty one"},
        {"empty input path", {"--input", ""}, 2, "--input: expected a path"},
        {"empty audio path", {"--audio-out", ""}, 2, "--audio-out: expected a path"},
        {"empty data path", {"--data=", "--check-data"}, 2, "--data: expected a path"},
        {"empty save path", {"--save-dir", ""}, 2, "--save-dir: expected a path"},
        {"control characters quoted",
         {"--difficulty", "\x1b[2Jhard\n"},
         2,
         "got \"\\x1b[2Jhard\\x0a\""},
        {"input that is a folder",
         {"--input", std::filesystem::path(folder).parent_path()},
         1,
         "folder: a folder, not a file"},
        {"pointer far off the screen",
         {"--input", farPointer, "--frames", "3"},
         1,
         "far.jsonl:1: field \"x\": expected pixels from -16384 to 16384, got 1e+39"},
        {"dump to a full disk",
         {"--dump", "/dev/full", "--frames", "3"},
         1,
         "/dev/full: cannot be written (No space left on device)"},
        {"screenshot to a full disk",
         {"--screenshot", "1:/dev/full", "--frames", "3"},
         1,
         "cannot write the picture /dev/full (No space left on device)"},
        // A frame's samples fit the file's buffer: only closing the file finds the disk full.
        {"audio to a full disk",
         {"--audio-out", "/dev/full", "--frames", "1"},
         1,
         "/dev/full: cannot write the WAV header (No space left on device)"},
    };
    for (const BadRun& c : cases) {
        const ProcessResult run = Run(c.args);
        // Not fatal, so one failing row does not hide those after it.
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
        // A raw escape byte would be obeyed by a terminal, and the sequence in the difficulty row
        // clears the screen, so the byte may appear only in its quoted form.
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << c.name << ": " << run.err;
    }
}

TEST_F(FixtureRun, ADumpWhoseReaderLeavesEndsTheRunWithAMessage) {
    // The reader leaves at once, so the dump's writes meet a closed pipe; the game once died
    // of the signal that brings, unheard.
    const ProcessResult run = RunProcess(
        "/bin/bash", {"-c", "\"$0\" \"$@\" | head -c 0; exit ${PIPESTATUS[0]}", Fixture,
                      "--headless", "--data", FixtureData, "--save-dir",
                      (_folder.Path() / "save").string(), "--frames", "2000", "--dump", "-"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // Only stdout goes into the pipe, so the message on stderr still reaches the test.
    EXPECT_NE(run.err.find("the state dump on stdout: cannot be written (Broken pipe)"),
              std::string::npos)
        << run.err;
}

}  // namespace
}  // namespace scenario
