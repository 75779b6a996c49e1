// Bad data through the game itself: one fault per case in a copy of a small data folder
// of its own (tests/scenario/baddata, drawing on the fixture's art and sounds), and both
// `--check-data` and a headless start must stop with exit code 1 and exactly one message
// that names the file, the place in it and what is wrong.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

const std::string Game = STRATOBLAST_BINARY;
const fs::path TestDir = STRATOBLAST_TEST_DIR;
constexpr std::string_view ErrorPrefix = "stratoblast: error: ";

/// One fault: `from` replaced by `to` in `file`, or the file removed when `from` is empty;
/// then the one message, as "location: what", the location relative to the copy's root.
struct Fault {
    const char* kind;
    const char* file;
    std::string from;
    std::string to;
    std::string location;
    std::string what;
};

const std::string Fields = "/objects/1/children/0/behaviours/0/fields/";

const Fault Faults[] = {
    {"missing template file", "data/templates/Ship.json", "", "",
     "data/scenes/Title.json: /objects/3/template", "no template \"Ship\" (no file "},
    {"missing project file", "data/project.json", "", "", "data/project.json", "file not found"},
    {"missing atlas file", "assets/atlas.json", "", "", "assets/atlas.json",
     "file not found, and the data names sprites"},
    {"missing advert settings", "data/ads.json", "", "", "data/ads.json", "cannot be read"},
    {"bad JSON", "data/templates/Ship.json", "\"catcher\"}}}", "\"catcher\"}",
     "data/templates/Ship.json:2:1", "syntax error"},
    {"wrong type", "data/scenes/Title.json", "\"_fadeSpeed\": 2", "\"_fadeSpeed\": \"fast\"",
     "data/scenes/Title.json: " + Fields + "_fadeSpeed", "expected a number, found \"fast\""},
    {"unknown field", "data/scenes/Title.json", "\"_fadeSpeed\": 2", "\"_fadeSped\": 2",
     "data/scenes/Title.json: " + Fields + "_fadeSped", "unknown field \"_fadeSped\""},
    {"dangling reference", "data/scenes/Title.json", "\"Canvas/FadePanel\"", "\"Canvas/FadePanle\"",
     "data/scenes/Title.json: /objects/2/behaviours/0/fields/_fadePanel",
     "no object at \"Canvas/FadePanle\""},
    {"null reference the game follows", "data/scenes/Title.json",
     "\"_fadePanel\": \"Canvas/FadePanel\"", "\"_fadePanel\": null",
     "data/scenes/Title.json: /objects/2/behaviours/0/fields/_fadePanel",
     "expected an object path (it is required), found null"},
    {"missing sprite", "data/templates/Ship.json", "\"catcher\"", "\"catchr\"",
     "data/templates/Ship.json: /object/sprite/image", "no sprite \"catchr\" in "},
    {"missing clip", "assets/sounds/loop_half.wav", "", "",
     "data/scenes/Title.json: /objects/0/behaviours/0/fields/_loopAudioClips/0",
     "clip \"loop_half\": "},
};

/// A copy of the small data folder, with the fixture's assets beside it as "../assets".
void CopyData(const fs::path& root) {
    fs::copy(TestDir / "scenario/baddata/data", root / "data", fs::copy_options::recursive);
    fs::copy(TestDir / "fixture/assets", root / "assets", fs::copy_options::recursive);
}

/// The lines of `err` that report an error.
std::vector<std::string> Errors(const std::string& err) {
    std::vector<std::string> errors;
    std::size_t start = 0;
    while (start < err.size()) {
        std::size_t end = err.find('\n', start);
        if (end == std::string::npos) end = err.size();
        const std::string line = err.substr(start, end - start);
        if (line.starts_with(ErrorPrefix)) errors.push_back(line.substr(ErrorPrefix.size()));
        start = end + 1;
    }
    return errors;
}

std::vector<std::pair<const char*, ProcessResult>> CheckAndStart(const fs::path& root) {
    const std::string data = (root / "data").string();
    return {{"--check-data", RunProcess(Game, {"--data", data, "--check-data"})},
            {"--headless",
             RunProcess(Game, {"--headless", "--data", data, "--save-dir", (root / "save").string(),
                               "--seed", "1", "--frames", "30"})}};
}

TEST(BadDataRun, TheCleanCopyChecksAndStarts) {
    TempFolder folder;
    CopyData(folder.Path());
    for (const auto& [mode, run] : CheckAndStart(folder.Path())) {
        EXPECT_EQ(run.exitCode, 0) << mode << ": " << run.err;
        EXPECT_TRUE(Errors(run.err).empty()) << mode << ": " << run.err;
    }
}

TEST(BadDataRun, EachFaultStopsWithOneMessageNamingFilePlaceAndFault) {
    for (const Fault& fault : Faults) {
        SCOPED_TRACE(fault.kind);
        TempFolder folder;
        const fs::path root = folder.Path();
        CopyData(root);
        if (fault.from.empty()) {
            ASSERT_TRUE(fs::remove(root / fault.file));
        } else {
            std::string text = ReadFile(root / fault.file);
            const std::size_t at = text.find(fault.from);
            ASSERT_NE(at, std::string::npos) << fault.from;
            ASSERT_EQ(text.find(fault.from, at + 1), std::string::npos) << fault.from;
            folder.Write(fault.file, text.replace(at, fault.from.size(), fault.to));
        }
        const std::string location = (root / fault.location).string() + ": ";
        for (const auto& [mode, run] : CheckAndStart(root)) {
            EXPECT_EQ(run.exitCode, 1) << mode << ": " << run.err;
            // A sanitizer's report also exits with 1.
            EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << mode << ": " << run.err;
            const std::vector<std::string> errors = Errors(run.err);
            ASSERT_EQ(errors.size(), 1u) << mode << ": " << run.err;
            EXPECT_TRUE(errors[0].starts_with(location)) << mode << ": " << errors[0];
            EXPECT_NE(errors[0].find(fault.what, location.size()), std::string::npos)
                << mode << ": " << errors[0];
        }
    }
}

}  // namespace
}  // namespace scenario
