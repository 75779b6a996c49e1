// The seam between a piece's intro and its loop, measured on the game's mixed output.
//
//   bench_music_seam OUT.wav INTRO.ogg LOOP.ogg
//
// OUT.wav is what --audio-out wrote while the piece played from its start (nothing else
// sounding near the seam). Where the piece starts in the output is found by matching the
// intro's last tenth of a second; where the loop starts, by matching the loop's first tenth
// of a second near the intro's end. The gap is the difference between where the loop starts
// and where the intro ends, in sample frames: 0 when the loop follows at the exact sample,
// above 0 for silence or repetition between them, below 0 for an overlap. The error is the
// largest difference from the two clips laid end to end over the second around the seam,
// in 16-bit steps. Prints "gap=G error=E" and exits 0 when both are within one step of
// rounding, 1 when not, 2 when the files cannot be read.
//
// The clips are decoded here (left channel) rather than through the game's clip library, so
// the measure depends only on the files and the output.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace {

constexpr int SampleRate = 48000;
constexpr std::size_t Tenth = SampleRate / 10;
// The mixer's output is 16-bit, the clips float: rounding, and a step for the clip's own.
constexpr float Step = 1.0f / 32768.0f;
constexpr float Allowed = 2.5f * Step;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t U32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

std::uint16_t U16(const std::string& bytes, std::size_t at) {
    std::uint16_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

/// The left channel of a stereo WAV file of 16-bit or float samples.
std::vector<float> WavLeft(const std::string& path) {
    const std::string bytes = ReadAll(path);
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0) {
        throw std::runtime_error(path + ": not a WAV file");
    }
    int bits = 0;
    int channels = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string tag = bytes.substr(at, 4);
        const std::size_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (tag == "fmt ") {
            channels = U16(bytes, body + 2);
            bits = U16(bytes, body + 14);
        } else if (tag == "data") {
            if (channels != 2 || (bits != 16 && bits != 32)) {
                throw std::runtime_error(path + ": not 16-bit or float stereo");
            }
            const std::size_t frameBytes = static_cast<std::size_t>(bits / 8) * 2;
            const std::size_t end = std::min(bytes.size(), body + size);
            std::vector<float> left;
            for (std::size_t i = body; i + frameBytes <= end; i += frameBytes) {
                if (bits == 16) {
                    std::int16_t sample = 0;
                    std::memcpy(&sample, bytes.data() + i, sizeof sample);
                    left.push_back(static_cast<float>(sample) / 32768.0f);
                } else {
                    float sample = 0.0f;
                    std::memcpy(&sample, bytes.data() + i, sizeof sample);
                    left.push_back(sample);
                }
            }
            return left;
        }
        at = body + size + (size & 1);
    }
    throw std::runtime_error(path + ": no data chunk");
}

struct CloseVorbis {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

/// The left channel of an Ogg Vorbis file at the mixer's rate.
std::vector<float> OggLeft(const std::string& path) {
    int error = 0;
    const std::unique_ptr<stb_vorbis, CloseVorbis> vorbis(
        stb_vorbis_open_filename(path.c_str(), &error, nullptr));
    if (!vorbis) throw std::runtime_error(path + ": not Ogg Vorbis");
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    if (static_cast<int>(info.sample_rate) != SampleRate) {
        throw std::runtime_error(path + ": not at " + std::to_string(SampleRate) + " Hz");
    }
    std::vector<float> left;
    std::vector<float> block(4096 * static_cast<std::size_t>(info.channels));
    for (;;) {
        const int frames = stb_vorbis_get_samples_float_interleaved(
            vorbis.get(), info.channels, block.data(), static_cast<int>(block.size()));
        if (frames <= 0) break;
        for (int i = 0; i < frames; ++i)
            left.push_back(block[static_cast<std::size_t>(i) * info.channels]);
    }
    return left;
}

/// The offset in `out`, within [from, to), at which `clip[start, start + length)` matches best.
std::size_t BestMatch(const std::vector<float>& out, const std::vector<float>& clip,
                      std::size_t start, std::size_t length, std::size_t from, std::size_t to) {
    std::size_t best = from;
    float bestSum = std::numeric_limits<float>::max();
    for (std::size_t offset = from; offset < to && offset + length <= out.size(); ++offset) {
        float sum = 0.0f;
        for (std::size_t i = 0; i < length && sum < bestSum; ++i) {
            sum += std::fabs(out[offset + i] - clip[start + i]);
        }
        if (sum < bestSum) {
            bestSum = sum;
            best = offset;
        }
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_music_seam OUT.wav INTRO.ogg LOOP.ogg\n");
        return 2;
    }
    try {
        const std::vector<float> out = WavLeft(argv[1]);
        const std::vector<float> intro = OggLeft(argv[2]);
        const std::vector<float> loop = OggLeft(argv[3]);
        const std::size_t seam = intro.size();
        if (seam < 2 * Tenth || loop.size() < SampleRate) {
            throw std::runtime_error("intro or loop too short to measure");
        }
        // The piece starts where the intro's last tenth lines up, anywhere before its seam.
        const std::size_t start =
            BestMatch(out, intro, seam - Tenth, Tenth, 0, out.size()) - (seam - Tenth);
        const std::size_t expected = start + seam;
        const std::size_t loopAt =
            BestMatch(out, loop, 0, Tenth, expected - Tenth, expected + Tenth);
        const long long gap = static_cast<long long>(loopAt) - static_cast<long long>(expected);

        float error = 0.0f;
        const std::size_t last = std::min(seam + SampleRate, out.size() - start);
        for (std::size_t i = seam - Tenth; i < last; ++i) {
            const float want = i < seam ? intro[i] : loop[i - seam];
            error = std::max(error, std::fabs(out[start + i] - want));
        }
        std::printf("gap=%lld error=%.1f start=%zu seam=%zu\n", gap, error / Step, start, seam);
        return gap == 0 && error <= Allowed ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_music_seam: %s\n", e.what());
        return 2;
    }
}
