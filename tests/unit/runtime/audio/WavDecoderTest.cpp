/*
 * Builds WAV files in memory, passes them to `DecodeWav`, and checks either the stereo floats that
 * come back or the text of the `runtime_error` thrown. Two tables carry most cases: one pairs a
 * layout and its samples with expected output, the other pairs malformed bytes with a fragment of
 * the message. Separate tests cover resampling, chunk skipping and cuts at each length. Malformed
 * files come from small builders that start with well-formed parts and spoil one property, so the
 * fault named is the one under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "TestAudio.h"
#include "audio/WavDecoder.h"

namespace rt {
namespace {

using test::Bytes;
using test::Chunk;
using test::FmtBody;
using test::MakeWav;
using test::Riff;
using test::WavLayout;

std::vector<float> Decoded(const Bytes& bytes) {
    return test::StereoOf(DecodeWav(bytes));
}

// Clips keep 16 bits, so a value lands within half a step of 1/32768.
constexpr float HalfStep = 0.5f / 32768.0f;

// Layout members a case leaves out keep the defaults of `WavLayout`, so each row names only what
// it varies.
struct DecodeCase {
    const char* name;
    WavLayout layout;
    std::vector<float> samples;   // as stored
    std::vector<float> expected;  // interleaved stereo at 48 kHz
};

class WavDecodeTable : public testing::TestWithParam<DecodeCase> {};

TEST_P(WavDecodeTable, DecodesToStereoAtTheMixerRate) {
    const DecodeCase& c = GetParam();
    // `Pointwise` also compares lengths, so a missing or extra frame fails too. For 0.1 the
    // nearest step is 3277/32768, off by 0.2 of a step and so within `HalfStep`.
    EXPECT_THAT(Decoded(MakeWav(c.layout, c.samples)),
                testing::Pointwise(testing::FloatNear(HalfStep), c.expected));
}

// Mono rows expect each sample twice, once per side. Tag 3 is IEEE float; tag 0xFFFE is the
// extensible form, where `subTag` names the real format.
INSTANTIATE_TEST_SUITE_P(
    Formats, WavDecodeTable,
    testing::Values(
        DecodeCase{
            "Pcm8Stereo", {.bits = 8}, {0.5f, -0.5f, 0.0f, -1.0f}, {0.5f, -0.5f, 0.0f, -1.0f}},
        DecodeCase{"Pcm16Mono", {.channels = 1}, {0.25f, -0.75f}, {0.25f, 0.25f, -0.75f, -0.75f}},
        DecodeCase{"Pcm24Stereo", {.bits = 24}, {-0.5f, 0.125f}, {-0.5f, 0.125f}},
        DecodeCase{"Pcm32Stereo", {.bits = 32}, {0.375f, -1.0f}, {0.375f, -1.0f}},
        DecodeCase{"FloatMono", {.tag = 3, .channels = 1, .bits = 32}, {0.1f}, {0.1f, 0.1f}},
        DecodeCase{"ExtensibleFloat",
                   {.tag = 0xFFFE, .bits = 32, .subTag = 3},
                   {0.3f, -0.3f},
                   {0.3f, -0.3f}},
        DecodeCase{
            "FloatNotFiniteIsSilence",
            {.tag = 3, .bits = 32},
            {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()},
            {0.0f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavDecoder, ResamplesByLinearInterpolation) {
    // A ramp at 44.1 kHz stays the same ramp in time at 48 kHz: 441 frames become 480.
    std::vector<float> ramp(441 * 2);
    // Output frame j reads source position j * 441 / 480. Frame 7 falls at 6.43125, and 6.43125 /
    // 441 equals 7 / 480, the value expected below.
    for (std::size_t k = 0; k < 441; ++k) ramp[2 * k] = ramp[2 * k + 1] = k / 441.0f;
    const AudioClip clip = DecodeWav(MakeWav({.tag = 3, .rate = 44100, .bits = 32}, ramp));
    ASSERT_EQ(clip.Frames(), 480u);
    // Frame 478 maps to 439.16, between source frames 439 and 440. Frame 479 would map to 440.08,
    // past the last source frame, where the ramp no longer holds.
    for (std::size_t j : {0u, 1u, 7u, 240u, 478u}) {
        EXPECT_NEAR(clip.Frame(j).left, j / 480.0f, HalfStep + 1e-6f) << "frame " << j;
    }
    EXPECT_DOUBLE_EQ(clip.Length(), 0.01);
}

TEST(WavDecoder, SkipsOtherChunksWithTheirPadByte) {
    const WavLayout layout;
    // The three-byte LIST body is odd, so a pad byte follows it. A walk that advanced by the
    // stated size alone would read the next chunk header one byte early.
    const Bytes bytes = Riff({Chunk("LIST", {'a', 'b', 'c'}), Chunk("fmt ", FmtBody(layout)),
                              Chunk("data", test::EncodeSamples(layout, {0.5f, -0.5f}))});
    EXPECT_THAT(Decoded(bytes), testing::ElementsAre(0.5f, -0.5f));
}

struct MalformedCase {
    const char* name;
    Bytes bytes;
    const char* fault;
};

Bytes Pcm16Data() {
    return test::EncodeSamples({}, {0.5f, -0.5f, 0.25f, -0.25f});
}

// The data stays 16-bit whatever `layout` claims, so this suits only formats that are refused
// because of their fmt chunk.
Bytes WithFormat(const WavLayout& layout) {
    return Riff({Chunk("fmt ", FmtBody(layout)), Chunk("data", Pcm16Data())});
}

// The RIFF size still describes the full file, so it disagrees with the bytes left.
Bytes Truncated() {
    Bytes b = MakeWav({}, {0.5f, -0.5f, 0.25f, -0.25f});
    b.resize(b.size() - 3);
    return b;
}

// Byte 12 is the low half of the block size, after the tag, channel count, sample rate and byte
// rate. Only that byte changes, so `blockAlign` must stay below 256.
Bytes FmtWithBlockSize(std::uint16_t blockAlign) {
    Bytes fmt = FmtBody({});
    fmt[12] = static_cast<unsigned char>(blockAlign);
    return Riff({Chunk("fmt ", fmt), Chunk("data", Pcm16Data())});
}

// The size sits little-endian in bytes 4 to 7. The upper three are zeroed, so `size` must be below
// 256.
Bytes RiffWithSize(std::uint32_t size) {
    Bytes b = MakeWav({}, {0.5f, -0.5f});
    b[4] = static_cast<unsigned char>(size);
    b[5] = b[6] = b[7] = 0;
    return b;
}

class WavMalformedTable : public testing::TestWithParam<MalformedCase> {};

TEST_P(WavMalformedTable, IsRejectedWithItsFault) {
    const MalformedCase& c = GetParam();
    try {
        DecodeWav(c.bytes);
        // Reached only if nothing was thrown. An exception of another type passes the handler and
        // fails the test as well.
        FAIL() << "decoded";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr(c.fault));
    }
}

// ChunkPastTheEnd declares 4000 bytes over a body of 8. A RIFF size of 2 cannot even cover the
// four-byte WAVE tag.
INSTANTIATE_TEST_SUITE_P(
    Faults, WavMalformedTable,
    testing::Values(
        MalformedCase{"Empty", {}, "not a RIFF WAVE file"},
        MalformedCase{"NotRiff", Bytes{'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'},
                      "not a RIFF WAVE file"},
        MalformedCase{"Truncated", Truncated(), "truncated WAV: RIFF size says"},
        MalformedCase{"ChunkPastTheEnd",
                      Riff({Chunk("fmt ", FmtBody({})), Chunk("data", Pcm16Data(), 4000)}),
                      "chunk 'data' of 4000 bytes runs past the end"},
        MalformedCase{"RiffSizeTooSmall", RiffWithSize(2), "RIFF size 2 is too small"},
        MalformedCase{"ShortFmt", Riff({Chunk("fmt ", Bytes(10, 0)), Chunk("data", Pcm16Data())}),
                      "fmt chunk of 10 bytes"},
        MalformedCase{"NoFmt", Riff({Chunk("data", Pcm16Data())}), "no fmt chunk"},
        MalformedCase{"NoData", Riff({Chunk("fmt ", FmtBody({}))}), "no data chunk"},
        MalformedCase{"Adpcm", WithFormat({.tag = 2}), "sample format 2"},
        MalformedCase{"ThreeChannels", WithFormat({.channels = 3}), "3 channels"},
        MalformedCase{"TwelveBits", WithFormat({.bits = 12}), "12-bit PCM samples"},
        MalformedCase{"SixtyFourBitFloat", WithFormat({.tag = 3, .bits = 64}),
                      "64-bit float samples"},
        MalformedCase{"ZeroRate", WithFormat({.rate = 0}), "a sample rate of 0 Hz"},
        MalformedCase{"RateBelowTheLeast", WithFormat({.rate = 7999}), "a sample rate of 7999 Hz"},
        MalformedCase{"RateAboveTheMost", WithFormat({.rate = 192001}),
                      "a sample rate of 192001 Hz"},
        MalformedCase{"RateOfFourBillion", WithFormat({.rate = 0xFFFFFFFFu}), "a sample rate of"},
        MalformedCase{"BlockSize", FmtWithBlockSize(3), "block size 3 does not match"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavDecoder, EveryPrefixOfAFileDecodesOrThrows) {
    // Each cut lands somewhere else in the header or data; none may read past the buffer
    // (the sanitizer build checks) or fail other than with a runtime_error. Only the cut
    // that drops the final pad byte decodes.
    const Bytes whole =
        Riff({Chunk("LIST", {'x'}), Chunk("fmt ", FmtBody({.bits = 24})),
              Chunk("data", test::EncodeSamples({.bits = 24}, {0.5f, -0.5f, 0.25f}))});
    for (std::size_t size = 0; size < whole.size(); ++size) {
        // An exact-size copy puts the end of the allocation at the cut, so the sanitizer can see a
        // read beyond it.
        Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        // Keep the RIFF size honest so the chunk walk itself meets the cut.
        if (size >= 8) {
            // The RIFF size excludes the first 8 bytes, so a cut of 20 bytes declares 12. Shorter
            // cuts have no complete size field to patch.
            const auto riff = static_cast<std::uint32_t>(size - 8);
            for (int i = 0; i < 4; ++i) cut[4 + i] = static_cast<unsigned char>(riff >> (8 * i));
        }
        try {
            DecodeWav(cut);
        } catch (const std::runtime_error&) {
        }
    }
}

}  // namespace
}  // namespace rt
