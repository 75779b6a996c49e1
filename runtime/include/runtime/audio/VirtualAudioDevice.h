#pragma once

#include <cstdint>
#include <vector>

#include "runtime/audio/AudioOutput.h"

namespace rt {

class Mixer;
class WavWriter;

/// The audio output of a headless run: instead of a sound card pulling samples in real
/// time, each frame of the game mixes exactly the samples that frame lasted, so the audio
/// clock follows the fixed frame time and a run is repeatable. What it mixes can be
/// appended to a WAV file (`--audio-out`); without a file the samples are never made, only
/// the voices and the clock move on.
class VirtualAudioDevice final : public AudioOutput {
public:
    /// Mixes from `mixer`; `writer`, if given, receives every mixed sample.
    explicit VirtualAudioDevice(Mixer& mixer, WavWriter* writer = nullptr);

    /// Mixes `dt` seconds of output: `dt × rate` frames, carrying the fraction of a frame
    /// over to the next call so that the total over any number of calls is exact. Writer
    /// failures propagate as std::runtime_error.
    void Advance(double dt) override;

    /// Frames mixed through this device.
    std::int64_t FramesMixed() const { return _framesMixed; }

private:
    static constexpr std::size_t BlockFrames = 1024;

    Mixer& _mixer;
    WavWriter* _writer;
    double _pendingFrames = 0.0;
    std::int64_t _framesMixed = 0;
    std::vector<float> _block;
};

}  // namespace rt
