#pragma once

#include <SDL.h>

#include <optional>

#include "runtime/audio/AudioOutput.h"
#include "runtime/audio/VirtualAudioDevice.h"

namespace rt {

class Mixer;

/// The desktop's audio output: SDL's default device at the mixer's rate, stereo float, in
/// blocks of `BufferFrames`, pulling from the mixer on SDL's audio thread. The callback does
/// nothing but `Mixer::Mix`, which neither allocates nor holds its lock for longer than a
/// swap. When no device can be opened it says so once on stderr and the game plays on in
/// silence, mixing by frame time through `Advance` so the audio clock still runs.
///
/// Lifetime: the mixer must outlive this device. Destroying the device closes it, and SDL
/// returns from closing only once the callback has finished for good, so the mixer may go
/// right after.
class SdlAudioDevice final : public AudioOutput {
public:
    static constexpr int BufferFrames = 1024;

    /// Opens the device and starts it playing.
    explicit SdlAudioDevice(Mixer& mixer);
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    /// Whether a real device plays; false when running silent.
    bool HasDevice() const { return _device != 0; }

    /// A paused device mixes nothing, so the audio clock stands still with the game.
    void Pause(bool paused) override;
    bool Paused() const { return _paused; }

    /// Once per frame with the frame's real time. Running silent, mixes `dt` seconds into
    /// nothing; with a device, or paused, does nothing.
    void Advance(double dt) override;

private:
    static void SDLCALL Fill(void* mixer, Uint8* stream, int bytes);

    SDL_AudioDeviceID _device = 0;
    std::optional<VirtualAudioDevice> _silent;
    bool _paused = false;
};

}  // namespace rt
