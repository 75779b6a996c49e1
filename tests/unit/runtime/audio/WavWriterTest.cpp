#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "TestAudio.h"
#include "audio/WavDecoder.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/WavWriter.h"

namespace rt {
namespace {

std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The samples of a float file bit for bit: a decoded clip would round them to 16 bits.
std::vector<float> FloatData(const std::filesystem::path& path) {
    const std::vector<unsigned char> bytes = ReadBytes(path);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::vector<float> samples((bytes.size() - text.find("data") - 8) / sizeof(float));
    std::memcpy(samples.data(), bytes.data() + text.find("data") + 8,
                samples.size() * sizeof(float));
    return samples;
}

class WavWriterTest : public testing::Test {
protected:
    ~WavWriterTest() override { std::filesystem::remove(path); }

    const std::filesystem::path path = test::TempPath("writer.wav");
    // Two calls' worth of stereo frames, with values outside [-1, 1] at the end.
    const std::vector<float> first{0.0f, 0.5f, -0.5f, 0.25f, 1.0f, -1.0f};
    const std::vector<float> second{0.125f, -0.125f, 1.5f, -2.0f};
};

TEST_F(WavWriterTest, FloatRoundTripIsExact) {
    WavWriter writer(path, WavWriter::Format::Float32);
    writer.Write(first);
    writer.Write(second);
    writer.Close();
    EXPECT_EQ(writer.FramesWritten(), 5u);
    std::vector<float> all = first;
    all.insert(all.end(), second.begin(), second.end());
    EXPECT_THAT(FloatData(path), testing::ElementsAreArray(all));
    EXPECT_EQ(DecodeWav(ReadBytes(path)).Frames(), 5u);
}

TEST_F(WavWriterTest, Pcm16RoundTripClipsAndKeepsSixteenBits) {
    // Loud odd steps of a 16-bit source: a scale of 32767 would move each of them by one.
    const float step = AudioClip::SampleScale;
    const std::vector<float> loud{20001 * step, -32767 * step, 32767 * step, -32768 * step};
    {
        WavWriter writer(path);
        writer.Write(first);
        writer.Write(second);
        writer.Write(loud);
    }  // the destructor fixes the header
    const AudioClip clip = DecodeWav(ReadBytes(path));
    const float top = 32767 * step;  // +1.0 and above land on the highest step
    std::vector<float> expected{0.0f, 0.5f, -0.5f, 0.25f, top, -1.0f, 0.125f, -0.125f, top, -1.0f};
    expected.insert(expected.end(), loud.begin(), loud.end());
    EXPECT_THAT(test::StereoOf(clip), testing::Pointwise(testing::FloatEq(), expected));
    EXPECT_EQ(std::filesystem::file_size(path), 58u + 7 * 4);
}

TEST_F(WavWriterTest, AFileThatCannotBeCreatedIsReportedByName) {
    const std::filesystem::path missing = test::TempPath("no_such_folder") / "out.wav";
    try {
        WavWriter writer(missing);
        FAIL() << "opened";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr(missing.string()));
        EXPECT_THAT(e.what(), testing::HasSubstr("cannot be created"));
    }
}

TEST_F(WavWriterTest, AFailedWriteIsReported) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    WavWriter writer("/dev/full");
    // The stream buffers small writes; enough of them reach the device and fail.
    const std::vector<float> block(1 << 16, 0.5f);
    EXPECT_THROW(
        {
            for (int i = 0; i < 64; ++i) writer.Write(block);
            writer.Close();
        },
        std::runtime_error);
}

}  // namespace
}  // namespace rt
