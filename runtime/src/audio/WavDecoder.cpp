#include "audio/WavDecoder.h"

// A WAVE file is a RIFF container: "RIFF", a size, "WAVE", then chunks of a four-letter id,
// a 32-bit little-endian size and that many bytes (padded to an even length). Only "fmt "
// and "data" matter here; every other chunk is skipped. The container's size is trusted
// only as far as the buffer goes: a size that points past the end is a truncated file,
// never a reason to read further.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace rt {
namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bits = 0;
};

[[noreturn]] void Fail(const std::string& fault) {
    throw std::runtime_error("malformed WAV: " + fault);
}

std::uint32_t ReadU32(std::span<const unsigned char> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const unsigned char> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

std::string ChunkId(std::span<const unsigned char> b, std::size_t at) {
    std::string id(reinterpret_cast<const char*>(&b[at]), 4);
    for (char& c : id) {
        if (c < 0x20 || c > 0x7e) c = '?';
    }
    return "'" + id + "'";
}

Format ParseFormat(std::span<const unsigned char> chunk) {
    if (chunk.size() < 16) Fail("fmt chunk of " + std::to_string(chunk.size()) + " bytes");
    Format f;
    f.tag = ReadU16(chunk, 0);
    f.channels = ReadU16(chunk, 2);
    const std::uint32_t rate = ReadU32(chunk, 4);
    f.blockAlign = ReadU16(chunk, 12);
    f.bits = ReadU16(chunk, 14);
    if (f.tag == FormatExtensible) {
        // The real format is the first two bytes of the sub-format identifier.
        if (chunk.size() < 26)
            Fail("extensible fmt chunk of " + std::to_string(chunk.size()) + " bytes");
        f.tag = ReadU16(chunk, 24);
    }
    if (f.tag != FormatPcm && f.tag != FormatFloat) {
        Fail("sample format " + std::to_string(f.tag) + " (only PCM and float are supported)");
    }
    // Refused before a sample is read, as no rate outside the bounds can be resampled.
    f.sampleRate = static_cast<int>(std::min<std::uint32_t>(rate, INT_MAX));
    try {
        AudioClip::CheckFormat(f.channels, f.sampleRate);
    } catch (const std::runtime_error& fault) {
        Fail(fault.what());
    }
    const bool pcmBits = f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
    if ((f.tag == FormatPcm && !pcmBits) || (f.tag == FormatFloat && f.bits != 32)) {
        Fail(std::to_string(f.bits) + "-bit " + (f.tag == FormatPcm ? "PCM" : "float") +
             " samples");
    }
    if (f.blockAlign != f.channels * f.bits / 8) {
        Fail("block size " + std::to_string(f.blockAlign) + " does not match " +
             std::to_string(f.channels) + " channels of " + std::to_string(f.bits) + " bits");
    }
    return f;
}

float DecodeSample(const unsigned char* p, const Format& f) {
    switch (f.bits) {
        case 8:
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<std::int16_t>(p[0] | p[1] << 8)) / 32768.0f;
        case 24: {
            // Placed in the top three bytes of an int32 so the sign comes along.
            const auto v = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 |
                                                     static_cast<std::uint32_t>(p[1]) << 16 |
                                                     static_cast<std::uint32_t>(p[2]) << 24);
            return static_cast<float>(v) / 2147483648.0f;
        }
        default: {
            const std::uint32_t bits =
                static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
            if (f.tag == FormatFloat) {
                float value;
                std::memcpy(&value, &bits, sizeof value);
                return value;
            }
            return static_cast<float>(static_cast<std::int32_t>(bits)) / 2147483648.0f;
        }
    }
}

}  // namespace

AudioClip DecodeWav(std::span<const unsigned char> bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        Fail("not a RIFF WAVE file");
    }
    const std::uint64_t riffEnd = std::uint64_t{ReadU32(bytes, 4)} + 8;
    if (riffEnd < 12) Fail("RIFF size " + std::to_string(riffEnd - 8) + " is too small");
    if (riffEnd > bytes.size()) {
        throw std::runtime_error("truncated WAV: RIFF size says " + std::to_string(riffEnd) +
                                 " bytes, the file has " + std::to_string(bytes.size()));
    }
    const std::span<const unsigned char> riff = bytes.first(static_cast<std::size_t>(riffEnd));

    std::optional<Format> format;
    std::optional<std::span<const unsigned char>> data;
    std::size_t at = 12;
    while (riff.size() - at >= 8) {
        const std::string id = ChunkId(riff, at);
        const std::uint32_t size = ReadU32(riff, at + 4);
        at += 8;
        if (size > riff.size() - at) {
            throw std::runtime_error("truncated WAV: chunk " + id + " of " + std::to_string(size) +
                                     " bytes runs past the end (" +
                                     std::to_string(riff.size() - at) + " left)");
        }
        const std::span<const unsigned char> body = riff.subspan(at, size);
        if (id == "'fmt '" && !format) format = ParseFormat(body);
        if (id == "'data'" && !data) data = body;
        // A pad byte follows an odd-sized chunk; the last chunk may leave it out.
        at += std::min<std::size_t>(size + (size & 1u), riff.size() - at);
    }
    if (!format) Fail("no fmt chunk");
    if (!data) Fail("no data chunk");

    const std::size_t frames = data->size() / static_cast<std::size_t>(format->blockAlign);
    const std::size_t bytesPerSample = static_cast<std::size_t>(format->bits / 8);
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(format->channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = AudioClip::ToPcm16(DecodeSample(data->data() + i * bytesPerSample, *format));
    }
    return AudioClip::FromPcm16(std::move(samples), format->channels, format->sampleRate);
}

}  // namespace rt
