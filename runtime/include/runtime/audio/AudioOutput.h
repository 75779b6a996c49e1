#pragma once

namespace rt {

/// Where the mixer's sound goes, told once a frame how much real time the frame lasted: a
/// sound card pulling samples on its own thread, or a virtual device mixing exactly the
/// frame's samples.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// The frame lasted `seconds` of real time.
    virtual void Advance(double seconds) = 0;
    /// A paused output mixes nothing, so the audio clock stands still with the game.
    virtual void Pause(bool paused) { (void)paused; }
};

}  // namespace rt
