#include "platform/sdl/SdlGamepads.h"

#include <algorithm>
#include <string>

#include "runtime/core/Log.h"

namespace rt {

SdlGamepads::SdlGamepads() {
    _started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_started) LogWarning(std::string("no game pads: ") + SDL_GetError());
}

SdlGamepads::~SdlGamepads() {
    for (SDL_GameController* pad : _open) SDL_GameControllerClose(pad);
    if (_started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::Apply(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // The event names the device by its index; the same pad may be announced twice.
        SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
        if (pad == nullptr) {
            LogWarning(std::string("a game pad cannot be opened: ") + SDL_GetError());
        } else if (std::find(_open.begin(), _open.end(), pad) == _open.end()) {
            _open.push_back(pad);
        } else {
            SDL_GameControllerClose(pad);
        }
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // Here it names the pad by its instance id.
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which);
        const auto found = std::find(_open.begin(), _open.end(), pad);
        if (found == _open.end()) return;
        SDL_GameControllerClose(pad);
        _open.erase(found);
    }
}

}  // namespace rt
