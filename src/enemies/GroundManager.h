#pragma once

#include "runtime/scene/GameBehaviour.h"

namespace game {

/// The ground of a stage: the long strip of scenery that carries the stage's turrets, wave
/// spawners and boss marker down the screen at `_speed`, shifted sideways against the
/// ship's x for depth. It asks for the stage music when the stage begins; near the end of
/// the strip it fades that music out, asks for the boss music until the fade has ended and
/// the request takes, and at last removes the whole stage content, itself included. While it
/// lies under the star field the field shows at the ground's own brightness: dimmed over
/// the lit grounds, full over those of open space and once the ground is gone.
class GroundManager final : public rt::GameBehaviour {
public:
    /// World y of the ground's origin at or below which the stage music fades out.
    static constexpr float FadeOutLine = -490.0f;
    /// At or below this the boss music is asked for, every frame until it starts.
    static constexpr float BossMusicLine = -510.0f;
    /// At or below this the stage content (the ground's parent) is removed.
    static constexpr float RemoveLine = -530.0f;

    /// Has the stage's music and its boss's decoded ahead of their playing.
    void Init() override;
    /// Asks for the stage music, which starts only if no music plays or fades, and sets the
    /// star field's brightness.
    void Begin() override;
    /// Places the ground sideways against the ship, scrolls it down, then acts on the
    /// lowest scroll mark it has reached.
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

    /// How far the ground moves sideways against the ship, per unit of the ship's x.
    float WidthRate() const { return _widthRate; }

private:
    float _speed = 0.0f;
    float _widthRate = 0.0f;
    int _musicNo = 0;
    int _bossMusicNo = 0;
    float _starBrightness = 1.0f;
};

}  // namespace game
