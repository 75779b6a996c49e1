/*
 * Holds the options in memory and passes changes on to the mixer, the platform and the record
 * store. The volume and switch setters skip an unchanged value, then update the field and save it.
 * Full screen runs the other way: the setter only asks the platform, and the listener set in the
 * constructor updates and saves. The constructor puts nothing into effect, so Apply has to be
 * called once after it.
 */
#include "screens/OptionsManager.h"

#include <algorithm>
#include <memory>

#include "runtime/audio/Mixer.h"
#include "runtime/platform/Platform.h"
#include "runtime/scene/Services.h"
#include "runtime/store/RecordStore.h"

namespace game {
namespace {

/// The stored value under `key` when it lies from `least` to `most`, else `fallback`.
int Stored(const rt::RecordStore* records, const char* key, int least, int most, int fallback) {
    if (records == nullptr) return fallback;
    const int value = records->GetInt(key, fallback);
    // A stored volume of 25, outside 0 to 10, gives the fallback of 10.
    return value >= least && value <= most ? value : fallback;
}

bool StoredSwitch(const rt::RecordStore* records, const char* key, bool fallback) {
    return Stored(records, key, 0, 1, fallback ? 1 : 0) == 1;
}

}  // namespace

OptionsManager& OptionsManager::Instance(rt::Services& runtime) {
    // The private constructor is out of reach of std::make_unique, hence the plain new.
    return runtime.instances.Get<OptionsManager>(
        [&runtime] { return std::unique_ptr<OptionsManager>(new OptionsManager(runtime)); });
}

OptionsManager::OptionsManager(rt::Services& runtime) : _runtime(runtime) {
    const rt::RecordStore* records = runtime.records;
    _musicVolume = Stored(records, RecordKeyMusicVolume, 0, MaxVolume, MaxVolume);
    _effectsVolume = Stored(records, RecordKeyEffectsVolume, 0, MaxVolume, MaxVolume);
    _fullscreen = StoredSwitch(records, RecordKeyFullscreen, false);
    _showFps = StoredSwitch(records, RecordKeyShowFps, false);
    _autoFire = StoredSwitch(records, RecordKeyAutoFire, true);
    // A stored 0 is not taken over, so unmuting then goes to MaxVolume.
    if (_musicVolume > 0) _unmutedMusicVolume = _musicVolume;
    if (rt::Platform* platform = runtime.platform) {
        // The options live as long as the world, and the platform stops calling before the
        // world goes.
        platform->SetFullScreenListener([this](bool fullscreen) {
            // Reports that match the field are dropped. When Apply restores full screen the field
            // is already true, so a report of it causes no write.
            if (fullscreen == _fullscreen) return;
            _fullscreen = fullscreen;
            Keep(RecordKeyFullscreen, fullscreen ? 1 : 0);
        });
    }
}

void OptionsManager::Apply() {
    ApplyVolumes();
    rt::Platform* platform = _runtime.platform;
    if (_fullscreen && platform != nullptr && platform->CanSetFullScreen()) {
        platform->SetFullScreen(true);
    }
}

void OptionsManager::SetMusicVolume(int volume) {
    // Clamping comes before the comparison, so asking for 11 at volume 10 counts as no change and
    // writes nothing.
    volume = std::clamp(volume, 0, MaxVolume);
    if (volume == _musicVolume) return;
    _musicVolume = volume;
    // Only audible volumes are remembered: muting at 7 stores 0 as the volume but leaves 7 here
    // for the next toggle.
    if (volume > 0) _unmutedMusicVolume = volume;
    ApplyVolumes();
    Keep(RecordKeyMusicVolume, volume);
}

void OptionsManager::SetEffectsVolume(int volume) {
    volume = std::clamp(volume, 0, MaxVolume);
    if (volume == _effectsVolume) return;
    _effectsVolume = volume;
    ApplyVolumes();
    Keep(RecordKeyEffectsVolume, volume);
}

void OptionsManager::SetFullscreen(bool fullscreen) {
    // The platform's listener keeps what comes of it.
    if (rt::Platform* platform = _runtime.platform) platform->SetFullScreen(fullscreen);
}

void OptionsManager::SetShowFps(bool showFps) {
    if (showFps == _showFps) return;
    _showFps = showFps;
    Keep(RecordKeyShowFps, showFps ? 1 : 0);
}

void OptionsManager::SetAutoFire(bool autoFire) {
    if (autoFire == _autoFire) return;
    _autoFire = autoFire;
    Keep(RecordKeyAutoFire, autoFire ? 1 : 0);
}

void OptionsManager::ToggleMusicMute() {
    SetMusicVolume(_musicVolume > 0 ? 0 : _unmutedMusicVolume);
}

void OptionsManager::ApplyVolumes() {
    rt::Mixer* mixer = _runtime.mixer;
    if (mixer == nullptr) return;
    // The cast comes before the division, so 7 gives 0.7; dividing integers would give 0.
    const auto scale = [](int volume) { return static_cast<float>(volume) / MaxVolume; };
    mixer->SetGroupVolume(rt::MixGroup::Music, scale(_musicVolume));
    mixer->SetGroupVolume(rt::MixGroup::Effects, scale(_effectsVolume));
}

void OptionsManager::Keep(const char* key, int value) {
    rt::RecordStore* records = _runtime.records;
    // Without a store a change still holds for as long as this object lives.
    if (records == nullptr) return;
    records->SetInt(key, value);
    records->Save();
}

}  // namespace game
