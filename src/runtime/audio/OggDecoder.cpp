#include "runtime/audio/OggDecoder.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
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
    std::vector<std::int16_t> samples;
    samples.reserve(std::min(claimed, bytes.size() * MaxFramesPerByte) * channels);
    std::vector<float> block(4096 * channels);
    for (;;) {
        const int frames = stb_vorbis_get_samples_float_interleaved(
            vorbis.get(), info.channels, block.data(), static_cast<int>(block.size()));
        if (frames <= 0) break;
        std::transform(block.begin(),
                       block.begin() + static_cast<std::ptrdiff_t>(frames) * info.channels,
                       std::back_inserter(samples), AudioClip::ToPcm16);
    }
    return AudioClip::FromPcm16(std::move(samples), info.channels,
                                static_cast<int>(info.sample_rate));
}

}  // namespace rt
