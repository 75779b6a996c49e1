#include "runtime/platform/sdl/SdlAudioDevice.h"

#include <string>

#include "runtime/audio/Mixer.h"
#include "runtime/core/Log.h"

namespace rt {

SdlAudioDevice::SdlAudioDevice(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning(std::string("no audio (") + SDL_GetError() + "); playing without sound");
        _silent.emplace(mixer);
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::SampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Mixer::Channels;
    wanted.samples = BufferFrames;
    wanted.callback = &SdlAudioDevice::Fill;
    // SDL keeps this bare pointer for the callback, so the mixer must outlive the device.
    wanted.userdata = &mixer;
    // No changes allowed: SDL converts and re-blocks for the hardware itself, so the
    // callback always gets the mixer's own format.
    SDL_AudioSpec obtained{};
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (_device == 0) {
        LogWarning(std::string("no audio device (") + SDL_GetError() + "); playing without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _silent.emplace(mixer);
        return;
    }
    // SDL opens a device paused; this starts the callbacks.
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    // Without a device, the constructor has already shut the subsystem down or never started it.
    if (_device == 0) return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Pause(bool paused) {
    _paused = paused;
    if (_device != 0) SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

void SdlAudioDevice::Advance(double dt) {
    // A real device pulls sound by itself, so only the silent one needs the time step.
    if (_silent && !_paused) _silent->Advance(dt);
}

// Runs on SDL's audio thread. A frame is one float per channel: with two channels, 4096 bytes make
// 512 frames.
void SDLCALL SdlAudioDevice::Fill(void* mixer, Uint8* stream, int bytes) {
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * Mixer::Channels);
    static_cast<Mixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace rt
