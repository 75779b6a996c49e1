#include "audio/OggDecoder.h"

// An Ogg stream is a run of pages, each "OggS", a version, a flags byte, the granule position
// (for Vorbis: the samples decoded once the page's last packet ends), a serial and sequence
// number, a CRC of the whole page, and a table of segment sizes that add up to its body.
// The decoder would stop quietly at a page cut short or play a damaged one, so the pages
// are walked and checked first: every page whole and passing its CRC, the last one marked
// as the end of the stream. That page's granule position is the stream's declared length,
// which the decoded samples must then reach. The identification header that opens the first
// page gives the channels and the rate, so a file is checked and its clip sized without
// decoding a sample.

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace rt {
namespace {

// Far more than any real stream reaches (the game's music holds about 5 frames a byte).
constexpr std::size_t MaxFramesPerByte = 64;
constexpr std::size_t PageHeaderBytes = 27;
constexpr unsigned char EndOfStreamFlag = 0x04;

struct CloseVorbis {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

[[noreturn]] void Fail(const std::string& fault) {
    throw std::runtime_error("malformed Ogg Vorbis: " + fault);
}

/// Ogg's CRC-32: polynomial 0x04c11db7, most significant bit first, starting from 0.
std::uint32_t PageCrc(std::span<const unsigned char> page) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) r = r & 0x80000000u ? r << 1 ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        // The CRC field itself (bytes 22 to 25) counts as zeros.
        const unsigned char byte = i >= 22 && i < 26 ? 0 : page[i];
        crc = crc << 8 ^ table[(crc >> 24 ^ byte) & 0xff];
    }
    return crc;
}

std::uint32_t Little32(std::span<const unsigned char> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

/// Walks every page; returns the samples per channel the stream declares.
std::uint64_t DeclaredLength(std::span<const unsigned char> bytes) {
    std::size_t at = 0;
    std::size_t pages = 0;
    for (;;) {
        const std::size_t left = bytes.size() - at;
        if (left < PageHeaderBytes || std::memcmp(bytes.data() + at, "OggS", 4) != 0) {
            Fail(left == 0 ? "the stream ends without its last page (the file is cut short)"
                           : "page " + std::to_string(pages + 1) + " has no page header");
        }
        const std::size_t segments = bytes[at + 26];
        std::size_t size = PageHeaderBytes + segments;
        if (size <= left) {
            for (std::size_t i = 0; i < segments; ++i) size += bytes[at + PageHeaderBytes + i];
        }
        if (size > left) {
            throw std::runtime_error("truncated Ogg Vorbis: page " + std::to_string(pages + 1) +
                                     " is cut short");
        }
        const std::span<const unsigned char> page = bytes.subspan(at, size);
        ++pages;
        if (PageCrc(page) != Little32(page, 22)) {
            Fail("page " + std::to_string(pages) + " fails its checksum (the file is damaged)");
        }
        at += size;
        if ((page[5] & EndOfStreamFlag) != 0) {
            const std::uint64_t granule =
                Little32(page, 6) | static_cast<std::uint64_t>(Little32(page, 10)) << 32;
            if (granule == ~std::uint64_t{0}) Fail("its last page declares no length");
            return granule;
        }
    }
}

/// The channels and rate of the identification header, the first packet of the first page
/// (whose pages `DeclaredLength` has checked): type 1, "vorbis", version 0, then the
/// channels in a byte and the rate in four.
void ReadIdentification(std::span<const unsigned char> bytes, OggFormat& format) {
    constexpr std::size_t Size = 1 + 6 + 4 + 1 + 4;
    const std::size_t body = PageHeaderBytes + bytes[26];
    if (bytes.size() < body + Size || bytes[body] != 1 ||
        std::memcmp(bytes.data() + body + 1, "vorbis", 6) != 0 || Little32(bytes, body + 7) != 0) {
        Fail("its first page holds no Vorbis identification header");
    }
    format.channels = bytes[body + 11];
    format.sampleRate =
        static_cast<int>(std::min<std::uint32_t>(Little32(bytes, body + 12), INT_MAX));
    try {
        AudioClip::CheckFormat(format.channels, format.sampleRate);
    } catch (const std::runtime_error& fault) {
        Fail(fault.what());
    }
}

/// Decodes the stream at its own rate into `out`, room for `format.frames` frames, telling
/// `progress` the frames decoded after each block; returns early once `stop` turns true.
template <class Progress>
void DecodeFrames(std::span<const unsigned char> bytes, const OggFormat& format,
                  std::span<std::int16_t> out, Progress&& progress, const std::atomic<bool>* stop) {
    int error = 0;
    const std::unique_ptr<stb_vorbis, CloseVorbis> vorbis(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr));
    if (!vorbis) Fail("the decoder cannot open it (error " + std::to_string(error) + ")");
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    if (static_cast<int>(info.channels) != format.channels ||
        static_cast<int>(info.sample_rate) != format.sampleRate) {
        Fail("the decoder reads another format than its identification header gives");
    }
    // Decoded straight to 16 bits, as the clip keeps them, in blocks of a tenth of a second
    // or so: the first block of a piece is ready almost as soon as it is asked for.
    constexpr std::size_t BlockFrames = 4096;
    const auto channels = static_cast<std::size_t>(format.channels);
    const auto frames = static_cast<std::size_t>(format.frames);
    std::size_t filled = 0;
    while (filled < frames && (stop == nullptr || !stop->load(std::memory_order_relaxed))) {
        const std::size_t block = std::min(BlockFrames, frames - filled);
        const int decoded = stb_vorbis_get_samples_short_interleaved(
            vorbis.get(), format.channels, out.data() + filled * channels,
            static_cast<int>(block * channels));
        if (decoded <= 0) break;
        filled += static_cast<std::size_t>(decoded);
        progress(filled);
    }
    if (stop != nullptr && stop->load(std::memory_order_relaxed)) return;
    if (const int fault = stb_vorbis_get_error(vorbis.get()); fault != VORBIS__no_error) {
        Fail("the decoder stops with error " + std::to_string(fault));
    }
    if (filled < frames) {
        throw std::runtime_error("truncated Ogg Vorbis: " + std::to_string(filled) +
                                 " samples decoded of the " + std::to_string(frames) +
                                 " the stream declares");
    }
}

}  // namespace

std::size_t OggFormat::ClipFrames() const {
    if (sampleRate == AudioClip::SampleRate) return static_cast<std::size_t>(frames);
    // As AudioClip resamples: the nearest whole number of frames at the clip's rate.
    return static_cast<std::size_t>(
        (frames * AudioClip::SampleRate + static_cast<std::uint64_t>(sampleRate) / 2) /
        static_cast<std::uint64_t>(sampleRate));
}

OggFormat ReadOggFormat(std::span<const unsigned char> bytes) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        throw std::runtime_error("Ogg Vorbis file too large");
    }
    OggFormat format;
    format.frames = DeclaredLength(bytes);
    ReadIdentification(bytes, format);
    // The declared length sizes the clip, so a forged one must not ask for more than the
    // file could plausibly hold.
    if (format.frames > bytes.size() * MaxFramesPerByte) {
        Fail("it declares " + std::to_string(format.frames) +
             " samples, more than its bytes could hold");
    }
    return format;
}

AudioClip DecodeOgg(std::span<const unsigned char> bytes) {
    const OggFormat format = ReadOggFormat(bytes);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(format.frames) *
                                      static_cast<std::size_t>(format.channels));
    DecodeFrames(
        bytes, format, samples, [](std::size_t) {}, nullptr);
    return AudioClip::FromPcm16(std::move(samples), format.channels, format.sampleRate);
}

void DecodeOggInto(std::span<const unsigned char> bytes, const OggFormat& format, AudioClip& clip,
                   const std::atomic<bool>& stop) {
    if (format.sampleRate == AudioClip::SampleRate) {
        DecodeFrames(
            bytes, format, clip.Storage(), [&clip](std::size_t frames) { clip.MarkReady(frames); },
            &stop);
        return;
    }
    // Resampling reads ahead of each frame, so a resampled clip comes whole.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(format.frames) *
                                      static_cast<std::size_t>(format.channels));
    DecodeFrames(
        bytes, format, samples, [](std::size_t) {}, &stop);
    if (stop.load(std::memory_order_relaxed)) return;
    const AudioClip resampled =
        AudioClip::FromPcm16(std::move(samples), format.channels, format.sampleRate);
    const std::span<const std::int16_t> from = resampled.Pcm();
    const std::span<std::int16_t> to = clip.Storage();
    const std::size_t copied = std::min(from.size(), to.size());
    std::copy_n(from.begin(), copied, to.begin());
    clip.MarkReady(copied / static_cast<std::size_t>(format.channels));
}

}  // namespace rt
