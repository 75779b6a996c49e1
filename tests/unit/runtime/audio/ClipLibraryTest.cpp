/*
 * Checks loading sounds by name from a folder: lookup, decoding, reuse of loaded clips, error
 * messages and the refusal of unsuitable names. The fixture fills a temporary folder with real
 * files and points a `ClipLibrary` at it. Tests add further files with `Write` and turn load
 * errors into strings with `Fault`. The folder is deleted along with the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "TestAudio.h"
#include "runtime/audio/ClipLibrary.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

class ClipLibraryTest : public testing::Test {
protected:
    ClipLibraryTest() {
        fs::create_directories(folder / "music");
        Write("shot.wav", test::MakeWav({}, {0.5f, -0.5f}));
        Write("music/intro.wav", test::MakeWav({.channels = 1}, {0.25f}));
        fs::copy_file(STRATOBLAST_TEST_DIR "/unit/runtime/audio/fixtures/tone440.ogg",
                      folder / "tone.ogg");
    }
    ~ClipLibraryTest() override { fs::remove_all(folder); }

    void Write(const std::string& name, const test::Bytes& bytes) {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    /// The message `Load(name)` throws.
    std::string Fault(const std::string& name) {
        // A load that succeeds gives "loaded", which no expected message matches. An exception of
        // another type escapes and fails the test.
        try {
            library.Load(name);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "loaded";
    }

    // Must stay declared before `library`, which is initialised from it. Both are set up before
    // the constructor's body runs, so the library is built before the body creates the folder.
    const fs::path folder = test::TempPath("sounds");
    ClipLibrary library{folder};
};

TEST_F(ClipLibraryTest, FindsWavAndOggAndDecodesEachOnce) {
    const auto shot = library.Load("shot");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Frames(), 1u);
    // The same pointer, not just equal samples, shows that the second load decoded nothing anew.
    EXPECT_EQ(library.Load("shot"), shot);
    EXPECT_EQ(library.Load("music/intro")->Frame(0).right, 0.25f);
    EXPECT_EQ(library.Load("tone")->Frames(), 12000u);
}

TEST_F(ClipLibraryTest, FaultsNameTheFileAndWhatIsWrong) {
    Write("broken.wav", {'R', 'I', 'F', 'F'});
    Write("both.wav", test::MakeWav({}, {0.0f, 0.0f}));
    Write("both.ogg", {});
    // WAV bytes under an .ogg name: the extension picks the decoder, so the fault speaks of Ogg
    // Vorbis.
    Write("noise.ogg", test::MakeWav({}, {0.0f, 0.0f}));
    fs::create_directory(folder / "folder.wav");
    const std::string base = folder.string() + "/";
    EXPECT_THAT(Fault("quiet"), testing::AllOf(testing::HasSubstr(base + "quiet.wav"),
                                               testing::HasSubstr("missing")));
    EXPECT_EQ(Fault("broken"), base + "broken.wav: malformed WAV: not a RIFF WAVE file");
    EXPECT_THAT(Fault("noise"), testing::StartsWith(base + "noise.ogg: malformed Ogg Vorbis"));
    EXPECT_THAT(Fault("both"), testing::HasSubstr("ambiguous"));
    EXPECT_THAT(Fault("folder"), testing::StartsWith(base + "folder.wav: unreadable"));
    // A failed load is not remembered: the file can be fixed and loaded again.
    Write("broken.wav", test::MakeWav({}, {0.0f, 0.0f}));
    EXPECT_NE(library.Load("broken"), nullptr);
}

TEST_F(ClipLibraryTest, NamesMayNotLeaveTheFolder) {
    // `music/../shot` would resolve to the existing shot.wav and is still refused. The expected
    // prefix tells a refused name from a missing file, whose message gives the path.
    for (const char* name : {"", "/tmp/shot", "../sounds/shot", "music/../shot", "music\\intro",
                             "music//intro", "..", "music/"}) {
        EXPECT_THAT(Fault(name), testing::StartsWith("sound name \"" + std::string(name) + "\""))
            << name;
    }
}

}  // namespace
}  // namespace rt
