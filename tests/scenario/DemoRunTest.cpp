// The demo scene: sprites of several layers moving and turning, bursts whose animation
// removes them at its end, a label, and a button that plays a sound.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DumpReading.h"
#include "GameProcess.h"

namespace scenario {
namespace {

using nlohmann::json;

const std::string Fixture = STRATOBLAST_FIXTURE_BINARY;
const std::string DemoData = std::string(STRATOBLAST_TEST_DIR) + "/demo/data";

// Compares whole names, so a spawned object is found only with its "(Clone)" suffix; each match
// adds one, and a line without a match gives 0.
int CountNamed(const json& line, const std::string& name) {
    int count = 0;
    for (const json& object : line["objects"]) count += object["name"] == name;
    return count;
}

class DemoRun : public testing::Test {
protected:
    // Puts the options shared by the tests in front of the caller's. The fixed seed keeps runs
    // repeatable, and --headless lets them work without a display.
    ProcessResult Run(std::vector<std::string> args) {
        std::vector<std::string> full = {
            "--headless", "--data", DemoData, "--save-dir", (_folder.Path() / "save").string(),
            "--seed",     "5"};
        full.insert(full.end(), args.begin(), args.end());
        return RunProcess(Fixture, full);
    }

    // GoogleTest builds a new fixture object for each test, so saves, input and output files are
    // not shared between tests.
    TempFolder _folder;
};

TEST_F(DemoRun, ClickingTheButtonCountsAndPlaysTheTap) {
    // The button sits at the bottom centre: 240 x 80 reference units, 120 above the edge.
    const std::string input = _folder
                                  .Write("input.jsonl",
                                         "{\"frame\":10,\"pointer\":\"down\",\"x\":270,\"y\":800}\n"
                                         "{\"frame\":12,\"pointer\":\"up\",\"x\":270,\"y\":800}\n"
                                         "{\"frame\":20,\"pointer\":\"down\",\"x\":270,\"y\":800}\n"
                                         "{\"frame\":22,\"pointer\":\"up\",\"x\":20,\"y\":20}\n")
                                  .string();
    const std::string wav = (_folder.Path() / "out.wav").string();
    // Frame 9 is before the first press, 11 while it is held, and 29 after both gestures, so the
    // last count shows that only the first gesture counted.
    const ProcessResult run = Run({"--frames", "30", "--input", input, "--dump", "-",
                                   "--dump-frames", "9,11,29", "--audio-out", wav});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> dump = ParseDump(run.out);
    ASSERT_EQ(dump.size(), 3u);
    EXPECT_EQ(FindObject(dump[0], "Canvas/Taps")["text"], "TAPS 0");
    EXPECT_EQ(FindObject(dump[1], "Canvas/Taps")["text"], "TAPS 0") << "a press alone";
    EXPECT_EQ(FindObject(dump[2], "Canvas/Taps")["text"], "TAPS 1")
        << "one click; a release off the button does not click";

    // The demo has no music: the tap is the only sound, and it starts at frame 12.
    const std::string bytes = ReadFile(wav);
    // In a WAV file the samples follow the four-byte "data" tag and a four-byte length, hence the
    // 8.
    const std::size_t samples = bytes.find("data") + 8;
    const std::size_t firstSound = bytes.find_first_not_of('\0', samples);
    ASSERT_NE(firstSound, std::string::npos);
    // At 48000 sample frames a second and 4 bytes each, one game frame is 800 * 4 = 3200 bytes.
    // Frames count from 0, so a tap in frame 12 is expected within one frame of 13 * 3200 = 41600
    // bytes.
    const double seconds = static_cast<double>(firstSound - samples) / (48000.0 * 4.0);
    EXPECT_NEAR(seconds, 13.0 / 60.0, 1.0 / 60.0);
}

TEST_F(DemoRun, BurstsRemoveThemselvesWhenTheirAnimationEnds) {
    // A burst lives about 36 frames, longer than the 30 between dumps, so none slips past unseen.
    // Over these ten seconds about 14 are spawned, and they would pile up past the limit of two if
    // they stayed.
    const ProcessResult run = Run({"--frames", "600", "--dump", "-", "--dump-every", "30"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int most = 0;
    for (const json& line : ParseDump(run.out))
        most = std::max(most, CountNamed(line, "DemoBurst(Clone)"));
    // One burst every 0.7 s, each living 0.6 s: never more than one or two at a time.
    EXPECT_GE(most, 1);
    EXPECT_LE(most, 2);
}

TEST_F(DemoRun, ScreenshotsAreWrittenHeadless) {
    const std::string first = (_folder.Path() / "a.png").string();
    const std::string second = (_folder.Path() / "b.png").string();
    const ProcessResult run =
        Run({"--frames", "20", "--screenshot", "5:" + first, "--screenshot", "19:" + second});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const std::string& file : {first, second}) {
        const std::string png = ReadFile(file);
        // Stops the test on a tiny file, which also keeps the signature check below in range.
        ASSERT_GT(png.size(), 1000u) << file;
        // The PNG signature has one non-text byte before these letters.
        EXPECT_EQ(png.substr(1, 3), "PNG");
    }
    EXPECT_NE(ReadFile(first), ReadFile(second)) << "the scene moves between the two";
}

TEST(DemoWindow, WithoutADisplayItSaysSoAndExits) {
    TempFolder folder;
    // Started directly because the fixture's Run would add --headless. The display variables are
    // overridden for this process, so the result does not depend on the desktop running the tests.
    const ProcessResult run = RunProcess(
        Fixture, {"--data", DemoData, "--save-dir", folder.Path().string(), "--frames", "5"},
        {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("no display available"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace scenario
