/*
 * Tests `DecodeOgg` on a short tone and on damaged copies of it. The intact tone is checked for
 * its length, peak and pitch. For the faults, a table pairs a function that alters the fixture's
 * bytes with a piece of the message expected. `PageStarts` finds the pages to alter, and
 * `SealPage` renews a page's checksum where the decoder has to get past it to reach the fault
 * under test.
 */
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
    // A file that cannot be opened gives an empty vector, not an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(OggDecoder, DecodesAMonoToneAt44kToMonoAt48k) {
    const AudioClip clip = DecodeOgg(ReadFixture(Tone));
    EXPECT_EQ(clip.Channels(), 1);
    // A quarter second at 48000 Hz; at the file's own 44100 Hz it would be 11025.
    EXPECT_EQ(clip.Frames(), 12000u);
    float peak = 0.0f;
    int rises = 0;  // upward zero crossings: 440 Hz for a quarter second gives 110
    for (std::size_t k = 0; k < clip.Frames(); ++k) {
        const float left = clip.Frame(k).left;
        peak = std::max(peak, std::abs(left));
        // Strictly below zero before and zero or above now, so a sample exactly at zero counts
        // once.
        if (k > 0 && clip.Frame(k - 1).left < 0.0f && left >= 0.0f) ++rises;
    }
    EXPECT_NEAR(peak, 0.5f, 0.05f);
    EXPECT_NEAR(rises, 110, 1);
}

/// Where each Ogg page of `bytes` starts, and where the last one ends.
std::vector<std::size_t> PageStarts(const std::vector<unsigned char>& bytes) {
    std::vector<std::size_t> starts;
    std::size_t at = 0;
    // A page is a 27-byte header whose last byte counts the segments, then one size byte per
    // segment, then the segments. With sizes 255 and 10 it takes 27 + 2 + 265 = 294 bytes.
    while (at + 27 <= bytes.size()) {
        starts.push_back(at);
        std::size_t size = 27 + bytes[at + 26];
        for (std::size_t i = 0; i < bytes[at + 26]; ++i) size += bytes[at + 27 + i];
        at += size;
    }
    // With this extra entry the last page starts at `starts[starts.size() - 2]` and ends at
    // `starts.back()`.
    starts.push_back(at);
    return starts;
}

/// Sets the CRC of the page at `start`, as an encoder would after an edit.
void SealPage(std::vector<unsigned char>& bytes, std::size_t start, std::size_t end) {
    std::uint32_t crc = 0;
    // The checksum is computed with its own four bytes set to zero.
    for (std::size_t i = 4; i--;) bytes[start + 22 + i] = 0;
    for (std::size_t i = start; i < end; ++i) {
        crc ^= static_cast<std::uint32_t>(bytes[i]) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x80000000u ? crc << 1 ^ 0x04c11db7u : crc << 1;
    }
    for (int i = 0; i < 4; ++i) bytes[start + 22 + i] = static_cast<unsigned char>(crc >> (8 * i));
}

/// Where the channel count lies in the identification header, which follows the first
/// page's 27 + 1 header bytes: "\x01vorbis", the version (4 bytes), the channels (1 byte)
/// and the sample rate (4 bytes).
constexpr std::size_t IdentificationChannels = 28 + 7 + 4;

struct DamageCase {
    const char* name;
    // Takes the bytes by value, so a case alters its own copy.
    std::vector<unsigned char> (*damage)(std::vector<unsigned char>);
    const char* fault;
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
         // Cuts inside the last page as long as that page is longer than 100 bytes.
         b.resize(PageStarts(b).back() - 100);
         return b;
     },
     "truncated Ogg Vorbis: page"},
    {"CutAtAPageBoundary",
     [](std::vector<unsigned char> b) {
         const std::vector<std::size_t> starts = PageStarts(b);
         // Drops the last page whole, so the pages that remain are intact.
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
    {"RateOfFourHertz",
     [](std::vector<unsigned char> b) {
         const std::vector<std::size_t> starts = PageStarts(b);
         const std::size_t rate = IdentificationChannels + 1;
         b[rate] = 4;
         b[rate + 1] = b[rate + 2] = b[rate + 3] = 0;
         // Without a new checksum the page would fail on that instead of on its rate.
         SealPage(b, starts[0], starts[1]);
         return b;
     },
     "a sample rate of 4 Hz"},
    {"ThreeChannels",
     [](std::vector<unsigned char> b) {
         const std::vector<std::size_t> starts = PageStarts(b);
         b[IdentificationChannels] = 3;
         SealPage(b, starts[0], starts[1]);
         return b;
     },
     "3 channels"},
    {"LongerThanItsSamples",
     [](std::vector<unsigned char> b) {
         const std::vector<std::size_t> starts = PageStarts(b);
         const std::size_t last = starts[starts.size() - 2];
         // This is the third byte of the little-endian position, which starts at byte 6 of the
         // page. The declared end goes from 11025 to 11025 + 65536 = 76561 samples.
         b[last + 8] += 1;  // granule position + 65536
         SealPage(b, last, starts.back());
         return b;
     },
     "samples decoded of the 76561 the stream declares"},
};

class OggDamageTable : public testing::TestWithParam<DamageCase> {};

TEST_P(OggDamageTable, IsAnErrorSayingWhat) {
    const std::vector<unsigned char> bytes = GetParam().damage(ReadFixture(Tone));
    try {
        DecodeOgg(bytes);
        FAIL() << "decoded " << bytes.size() << " bytes";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr(GetParam().fault));
    }
}

// Case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Damages, OggDamageTable, testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rt
