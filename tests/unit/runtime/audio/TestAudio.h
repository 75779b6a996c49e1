#pragma once

// Small makers shared by the audio tests: clips of known samples and WAV files built byte
// by byte, so each test states exactly what goes in.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/audio/Mixer.h"

namespace rt::test {

/// A stereo clip whose frame k holds `value(k)` in both channels.
template <class F>
std::shared_ptr<const AudioClip> MakeClip(std::size_t frames, F value) {
    std::vector<float> samples(frames * 2);
    for (std::size_t k = 0; k < frames; ++k) samples[2 * k] = samples[2 * k + 1] = value(k);
    return std::make_shared<const AudioClip>(std::move(samples));
}

/// The clip as interleaved stereo floats, as the mixer hears it.
inline std::vector<float> StereoOf(const AudioClip& clip) {
    std::vector<float> stereo;
    for (std::size_t k = 0; k < clip.Frames(); ++k) {
        stereo.push_back(clip.Frame(k).left);
        stereo.push_back(clip.Frame(k).right);
    }
    return stereo;
}

inline std::shared_ptr<const AudioClip> ConstantClip(std::size_t frames, float value) {
    return MakeClip(frames, [value](std::size_t) { return value; });
}

/// Frame k holds (k + 1) / 1024: never zero, and no two frames alike.
inline float RampValue(std::size_t k) {
    return static_cast<float>(k + 1) / 1024.0f;
}

inline std::shared_ptr<const AudioClip> RampClip(std::size_t frames) {
    return MakeClip(frames, RampValue);
}

/// The left channel of `frames` frames mixed in calls of `block` frames; both channels
/// must agree, as every test clip is the same on both.
inline std::vector<float> MixLeft(Mixer& mixer, std::size_t frames, std::size_t block = 256) {
    std::vector<float> left;
    std::vector<float> buffer(block * 2);
    while (left.size() < frames) {
        const std::size_t n = std::min(block, frames - left.size());
        mixer.Mix(buffer.data(), n);
        for (std::size_t k = 0; k < n; ++k) {
            EXPECT_EQ(buffer[2 * k], buffer[2 * k + 1]) << "channels differ";
            left.push_back(buffer[2 * k]);
        }
    }
    return left;
}

/// A path in the temporary folder unique to this test process.
inline std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("stratoblast_audio_" + std::to_string(::getpid()) + "_" + name);
}

using Bytes = std::vector<unsigned char>;

inline void PutU16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

inline void PutU32(Bytes& b, std::uint32_t v) {
    PutU16(b, v & 0xFFFFu);
    PutU16(b, v >> 16);
}

/// A chunk with the size of its body (or `size` when given) and a pad byte if odd.
inline Bytes Chunk(const std::string& id, const Bytes& body, std::int64_t size = -1) {
    Bytes b(id.begin(), id.end());
    PutU32(b, static_cast<std::uint32_t>(size < 0 ? static_cast<std::int64_t>(body.size()) : size));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2 != 0) b.push_back(0);
    return b;
}

/// "RIFF", the size of what follows, "WAVE", then the chunks.
inline Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes body{'W', 'A', 'V', 'E'};
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b{'R', 'I', 'F', 'F'};
    PutU32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

/// How the samples of a test WAV are stored.
struct WavLayout {
    std::uint16_t tag = 1;  // 1 PCM, 3 float, 0xFFFE extensible
    std::uint16_t channels = 2;
    std::uint32_t rate = 48000;
    std::uint16_t bits = 16;
    std::uint16_t subTag = 1;  // the real format of an extensible file
};

inline Bytes FmtBody(const WavLayout& w) {
    Bytes b;
    PutU16(b, w.tag);
    PutU16(b, w.channels);
    PutU32(b, w.rate);
    PutU32(b, w.rate * w.channels * w.bits / 8);
    PutU16(b, w.channels * w.bits / 8);
    PutU16(b, w.bits);
    if (w.tag == 0xFFFE) {
        PutU16(b, 22);
        PutU16(b, w.bits);
        PutU32(b, w.channels == 2 ? 3 : 4);
        PutU16(b, w.subTag);
        const unsigned char rest[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        b.insert(b.end(), rest, rest + 14);
    }
    return b;
}

inline Bytes EncodeSamples(const WavLayout& w, const std::vector<float>& samples) {
    const bool isFloat = w.tag == 3 || (w.tag == 0xFFFE && w.subTag == 3);
    Bytes b;
    for (float s : samples) {
        if (isFloat) {
            std::uint32_t bits;
            std::memcpy(&bits, &s, 4);
            PutU32(b, bits);
            continue;
        }
        const double scale = std::ldexp(1.0, w.bits - 1);
        const auto v = static_cast<std::int64_t>(std::lround(s * scale));
        if (w.bits == 8) {
            b.push_back(static_cast<unsigned char>(v + 128));
        } else {
            for (int i = 0; i < w.bits / 8; ++i)
                b.push_back(static_cast<unsigned char>(v >> (8 * i)));
        }
    }
    return b;
}

inline Bytes MakeWav(const WavLayout& w, const std::vector<float>& samples) {
    return Riff({Chunk("fmt ", FmtBody(w)), Chunk("data", EncodeSamples(w, samples))});
}

}  // namespace rt::test
