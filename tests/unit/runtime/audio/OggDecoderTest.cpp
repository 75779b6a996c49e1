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

using test::ReadFixture;
using test::ToneOgg;

TEST(OggDecoder, DecodesAMonoToneAt44kToMonoAt48k) {
    const AudioClip clip = DecodeOgg(ReadFixture(ToneOgg));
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

/// Where the channel count lies in the identification header, which follows the first
/// page's 27 + 1 header bytes: "\x01vorbis", the version (4 bytes), the channels (1 byte)
/// and the sample rate (4 bytes).
constexpr std::size_t IdentificationChannels = 28 + 7 + 4;

struct DamageCase {
    const char* name;
    std::vector<unsigned char> (*damage)(std::vector<unsigned char>);
    const char* fault;
    bool foundWithoutDecoding = true;
};

const DamageCase Damages[] = {
    {"NotOgg",
     [](std::vector<unsigned char>) {
         return test::MakeWav({}, {0.5f, 0.5f});
     },
     "malformed Ogg Vorbis: page 1 has no page header"},
    {"Empty", [](std::vector<unsigned char>) { return std::vector<unsigned char>{}; },
     "malformed Ogg Vorbis: the stream ends without its last page"},
    {"CutInsideAPage",
     [](std::vector<unsigned char> b) {
         b.resize(test::PageStarts(b).back() - 100);
         return b;
     },
     "truncated Ogg Vorbis: page"},
    {"CutAtAPageBoundary",
     [](std::vector<unsigned char> b) {
         const std::vector<std::size_t> starts = test::PageStarts(b);
         b.resize(starts[starts.size() - 2]);
         return b;
     },
     "malformed Ogg Vorbis: the stream ends without its last page"},
    {"OneByteDamaged",
     [](std::vector<unsigned char> b) {
         b[b.size() - 50] ^= 0x10;
         return b;
     },
     "fails its checksum"},
    {"NoIdentificationHeader",
     [](std::vector<unsigned char> b) {
         const std::vector<std::size_t> starts = test::PageStarts(b);
         b[28 + 1] = 'V';  // "vorbis" misspelt
         test::SealPage(b, starts[0], starts[1]);
         return b;
     },
     "no Vorbis identification header"},
    {"RateOfFourHertz",
     [](std::vector<unsigned char> b) {
         const std::vector<std::size_t> starts = test::PageStarts(b);
         const std::size_t rate = IdentificationChannels + 1;
         b[rate] = 4;
         b[rate + 1] = b[rate + 2] = b[rate + 3] = 0;
         test::SealPage(b, starts[0], starts[1]);
         return b;
     },
     "a sample rate of 4 Hz"},
    {"ThreeChannels",
     [](std::vector<unsigned char> b) {
         const std::vector<std::size_t> starts = test::PageStarts(b);
         b[IdentificationChannels] = 3;
         test::SealPage(b, starts[0], starts[1]);
         return b;
     },
     "3 channels"},
    {"LongerThanItsSamples", test::LongerThanItsSamples,
     "samples decoded of the 76561 the stream declares", false},
};

class OggDamageTable : public testing::TestWithParam<DamageCase> {};

/// What `read` throws, or "" when it does not.
template <class Read>
std::string FaultOf(Read&& read) {
    try {
        read();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

// Checking a file finds every fault but one that only decoding it can show; decoding finds
// them all.
TEST_P(OggDamageTable, IsAnErrorSayingWhat) {
    const std::vector<unsigned char> bytes = GetParam().damage(ReadFixture(ToneOgg));
    EXPECT_THAT(FaultOf([&] { DecodeOgg(bytes); }), testing::HasSubstr(GetParam().fault));
    const std::string unread = FaultOf([&] { ReadOggFormat(bytes); });
    if (GetParam().foundWithoutDecoding) {
        EXPECT_THAT(unread, testing::HasSubstr(GetParam().fault));
    } else {
        EXPECT_EQ(unread, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, OggDamageTable, testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rt
