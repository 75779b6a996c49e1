#include "audio/OggDecoder.h"

#include <algorithm>
#include <climits>
#include <cstdint>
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

struct CloseVorbis {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

}  // namespace

AudioClip DecodeOgg(std::span<const unsigned char> bytes) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        throw std::runtime_error("Ogg Vorbis file too large");
    }
    int error = 0;
    const std::unique_ptr<stb_vorbis, CloseVorbis> vorbis(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr));
    if (!vorbis) {
        throw std::runtime_error("malformed Ogg Vorbis: the decoder cannot open it (error " +
                                 std::to_string(error) + ")");
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    if (info.channels != 1 && info.channels != 2) {
        throw std::runtime_error("malformed Ogg Vorbis: " + std::to_string(info.channels) +
                                 " channels (only mono and stereo are supported)");
    }
    // The length the last page claims sizes the clip at once, so a long piece is never
    // copied while it grows; it is only a hint, bounded so a forged one cannot ask for
    // more than the file could plausibly hold.
    const std::size_t claimed = stb_vorbis_stream_length_in_samples(vorbis.get());
    const std::size_t channels = static_cast<std::size_t>(info.channels);
    // Decoded straight to 16 bits, as the clip keeps them, into the clip's own buffer.
    constexpr std::size_t BlockFrames = 4096;
    std::vector<std::int16_t> samples(
        (std::min(claimed, bytes.size() * MaxFramesPerByte) + BlockFrames) * channels);
    std::size_t filled = 0;
    for (;;) {
        if (samples.size() - filled < BlockFrames * channels) samples.resize(samples.size() * 2);
        const int frames = stb_vorbis_get_samples_short_interleaved(
            vorbis.get(), info.channels, samples.data() + filled,
            static_cast<int>(std::min<std::size_t>(samples.size() - filled, INT_MAX)));
        if (frames <= 0) break;
        filled += static_cast<std::size_t>(frames) * channels;
    }
    samples.resize(filled);
    return AudioClip::FromPcm16(std::move(samples), info.channels,
                                static_cast<int>(info.sample_rate));
}

}  // namespace rt
