#include "runtime/audio/OggDecoder.h"

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace rt {
namespace {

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
    std::vector<float> samples;
    std::vector<float> block(4096 * static_cast<std::size_t>(info.channels));
    for (;;) {
        const int frames = stb_vorbis_get_samples_float_interleaved(
            vorbis.get(), info.channels, block.data(), static_cast<int>(block.size()));
        if (frames <= 0) break;
        samples.insert(samples.end(), block.begin(),
                       block.begin() + static_cast<std::ptrdiff_t>(frames) * info.channels);
    }
    return AudioClip::FromSamples(samples, info.channels, static_cast<int>(info.sample_rate));
}

}  // namespace rt
