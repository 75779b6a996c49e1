#include "runtime/audio/VirtualAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "runtime/audio/Mixer.h"
#include "runtime/audio/WavWriter.h"

namespace rt {
namespace {

// Absorbs the rounding of `dt × rate` and of the carried fraction (0.018 s × 48000 comes
// out a hair under 864; three frames of 1/144 s carry a hair under 1000), so a whole count
// of frames is not split into one frame short now and one extra later, nor lost at the end.
constexpr double FrameTolerance = 1e-6;

}  // namespace

VirtualAudioDevice::VirtualAudioDevice(Mixer& mixer, WavWriter* writer)
    : _mixer(mixer), _writer(writer), _block(BlockFrames * Mixer::Channels) {}

void VirtualAudioDevice::Advance(double dt) {
    if (!(dt > 0.0)) return;
    _pendingFrames += dt * Mixer::SampleRate;
    const auto whole = static_cast<std::int64_t>(std::floor(_pendingFrames + FrameTolerance));
    _pendingFrames -= static_cast<double>(whole);
    for (std::int64_t left = whole; left > 0;) {
        const auto frames = static_cast<std::size_t>(std::min<std::int64_t>(left, BlockFrames));
        if (_writer != nullptr) {
            _mixer.Mix(_block.data(), frames);
            _writer->Write(std::span<const float>(_block.data(), frames * Mixer::Channels));
        } else {
            // Nothing hears it: the voices and the clock move on all the same.
            _mixer.Skip(frames);
        }
        left -= static_cast<std::int64_t>(frames);
    }
    _framesMixed += whole;
}

}  // namespace rt
