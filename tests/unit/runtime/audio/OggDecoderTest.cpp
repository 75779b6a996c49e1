#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "TestAudio.h"
#include "audio/OggDecoder.h"

namespace rt {
namespace {

// Made with: sox -n -r 44100 -c 1 -C 3 tone440.ogg synth 0.25 sine 440 vol 0.5
constexpr const char* Tone = STRATOBLAST_TEST_DIR "/unit/runtime/audio/fixtures/tone440.ogg";

std::vector<unsigned char> ReadFixture(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(OggDecoder, DecodesAMonoToneAt44kToMonoAt48k) {
    const AudioClip clip = DecodeOgg(ReadFixture(Tone));
    EXPECT_EQ(clip.Channels(), 1);
    EXPECT_EQ(clip.Frames(), 12000u);
    float peak = 0.0f;
    int rises = 0;  // upward zero crossings: 440 Hz for a quarter second gives 110
    for (std::size_t k = 0; k < clip.Frames(); ++k) {
        const float left = clip.Frame(k).left;
        peak = std::max(peak, std::abs(left));
        if (k > 0 && clip.Frame(k - 1).left < 0.0f && left >= 0.0f) ++rises;
    }
    EXPECT_NEAR(peak, 0.5f, 0.05f);
    EXPECT_NEAR(rises, 110, 1);
}

TEST(OggDecoder, RejectsWhatIsNotOggVorbis) {
    const test::Bytes wav = test::MakeWav({}, {0.5f, 0.5f});
    std::vector<unsigned char> cut = ReadFixture(Tone);
    cut.resize(cut.size() / 8);
    for (const auto& bytes : {wav, cut, test::Bytes{}}) {
        try {
            DecodeOgg(bytes);
            ADD_FAILURE() << "decoded " << bytes.size() << " bytes";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr("malformed Ogg Vorbis"));
        }
    }
}

}  // namespace
}  // namespace rt
