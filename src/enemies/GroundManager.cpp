#include "enemies/GroundManager.h"

#include "game/GameManager.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"
#include "screens/AudioManager.h"
#include "screens/StarManager.h"

namespace game {

void GroundManager::VisitFields(rt::FieldVisitor& v) {
    v.Field("_speed", _speed);
    v.Field("_widthRate", _widthRate);
    v.Field("_musicNo", _musicNo);
    v.Field("_bossMusicNo", _bossMusicNo);
    v.Field("_starBrightness", _starBrightness);
}

void GroundManager::Init() {
    // The stage's two pieces, the boss's too: decoded while the stage plays up to it.
    if (AudioManager* audio = AudioManager::Instance(Runtime())) {
        audio->Prepare({_musicNo, _bossMusicNo});
    }
}

void GroundManager::Begin() {
    if (AudioManager* audio = AudioManager::Instance(Runtime())) audio->Play(_musicNo);
    if (StarManager* stars = StarManager::Instance(Runtime()))
        stars->SetBrightness(_starBrightness);
}

void GroundManager::Tick() {
    rt::SceneObject& ground = Object();
    // Set afresh each frame, so the shift follows the ship and never accumulates.
    const float shipX = GameManager::Instance(Runtime())->Player()->LocalPosition().x;
    ground.SetLocalPosition({-(shipX * _widthRate), ground.LocalPosition().y, 0.0f});
    ground.Translate({0.0f, -_speed * Runtime().clock.DeltaTime(), 0.0f});

    const float y = ground.Position().y;
    if (y <= RemoveLine) {
        OwnerScene().Destroy(*ground.Parent());
        // The stars shine over open space again.
        if (StarManager* stars = StarManager::Instance(Runtime())) stars->SetBrightness(1.0f);
        return;
    }
    AudioManager* audio = AudioManager::Instance(Runtime());
    if (audio == nullptr) return;
    // Repeated every frame in its band: the audio manager takes only the first fade-out,
    // and the boss music only once the fade has ended.
    if (y <= BossMusicLine) {
        audio->Play(_bossMusicNo);
    } else if (y <= FadeOutLine) {
        audio->FadeOut();
    }
}

}  // namespace game
