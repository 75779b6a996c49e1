#include "audio/OggDecoder.h"

// An Ogg stream is a run of pages, each "OggS", a version, a flags byte, the granule position
// (for Vorbis: the samples decoded once the page's last packet ends), a serial and sequence
// number, a CRC of the whole page, and a table of segment sizes that add up to its body.
// The decoder would stop quietly at a page cut short or play a damaged one, so the pages
// are walked and checked first: every page whole and passing its CRC, the last one marked
// as the end of the stream. That page's granule position is the stream's declared length,
// which the decoded samples must then reach.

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

}  // namespace

AudioClip DecodeOgg(std::span<const unsigned char> bytes) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        throw std::runtime_error("Ogg Vorbis file too large");
    }
    const std::uint64_t declared = DeclaredLength(bytes);
    int error = 0;
    const std::unique_ptr<stb_vorbis, CloseVorbis> vorbis(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr));
    if (!vorbis) Fail("the decoder cannot open it (error " + std::to_string(error) + ")");
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    try {
        AudioClip::CheckFormat(info.channels, static_cast<int>(info.sample_rate));
    } catch (const std::runtime_error& fault) {
        Fail(fault.what());
    }
    // The declared length sizes the clip at once, so a long piece is never copied while it
    // grows; bounded so a forged one cannot ask for more than the file could plausibly hold.
    const std::size_t channels = static_cast<std::size_t>(info.channels);
    // Decoded straight to 16 bits, as the clip keeps them, into the clip's own buffer.
    constexpr std::size_t BlockFrames = 4096;
    std::vector<std::int16_t> samples(
        (std::min<std::uint64_t>(declared, bytes.size() * MaxFramesPerByte) + BlockFrames) *
        channels);
    std::size_t filled = 0;
    for (;;) {
        if (samples.size() - filled < BlockFrames * channels) samples.resize(samples.size() * 2);
        const int frames = stb_vorbis_get_samples_short_interleaved(
            vorbis.get(), info.channels, samples.data() + filled,
            static_cast<int>(std::min<std::size_t>(samples.size() - filled, INT_MAX)));
        if (frames <= 0) break;
        filled += static_cast<std::size_t>(frames) * channels;
    }
    if (const int fault = stb_vorbis_get_error(vorbis.get()); fault != VORBIS__no_error) {
        Fail("the decoder stops with error " + std::to_string(fault));
    }
    const std::size_t decoded = filled / channels;
    if (decoded < declared) {
        throw std::runtime_error("truncated Ogg Vorbis: " + std::to_string(decoded) +
                                 " samples decoded of the " + std::to_string(declared) +
                                 " the stream declares");
    }
    samples.resize(filled);
    return AudioClip::FromPcm16(std::move(samples), info.channels,
                                static_cast<int>(info.sample_rate));
}

}  // namespace rt
