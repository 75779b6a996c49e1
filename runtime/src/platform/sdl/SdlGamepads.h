#pragma once

#include <SDL.h>

#include <vector>

namespace rt {

/// The game controllers SDL knows of, opened as they come and closed as they go, so that
/// their events flow: SDL announces those already plugged in when its controller layer
/// starts, and each one plugged in later. Without the controller layer (SDL cannot start
/// it) there are simply no pads.
class SdlGamepads final {
public:
    SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;
    ~SdlGamepads();

    /// Opens or closes a controller on its arrival or departure; other events pass by.
    void Apply(const SDL_Event& event);

private:
    bool _started = false;
    std::vector<SDL_GameController*> _open;
};

}  // namespace rt
