#pragma once

#include <string>
#include <vector>

#include "bosses/BossCannon.h"
#include "runtime/core/Vec3.h"
#include "runtime/scene/TemplateRef.h"

namespace rt {
class FieldVisitor;
class SceneObject;
}  // namespace rt

namespace game {

/// The wave cannon of Boss2 and Boss8: a warning pair shown below the boss, then a stream
/// of segment pairs, one pair a frame for two seconds, each pair drawn behind every earlier
/// pair. Warnings and segments are children of the boss placed at world positions, so the
/// stream hangs below the boss and follows it through the sweep that the stream overlaps.
/// Each kind holds one stream with its own offsets and lists the stream's fields among its
/// own, in its own order.
class WaveCannonStream final : public BossCannon {
public:
    static constexpr float WaveCannonFireTime = 2.0f;
    static constexpr float WaveCannonInterval = 0.015f;
    /// How long the warning shows before the stream starts.
    static constexpr float WarningTime = 0.8f;

    /// Where a kind's pairs stand about the boss's world position (wx, wy): the first clone
    /// of a pair at (wx + x, wy + y), the second at (wx - x, wy + y).
    struct Offsets {
        rt::Vec2 preliminary;
        rt::Vec2 segment;
    };

    explicit WaveCannonStream(Offsets offsets) : _offsets(offsets) {}

    /// Lists `_waveCannonTemplate` and `_waveCannonPreliminaryTemplate`.
    void VisitTemplates(rt::FieldVisitor& v);
    /// Lists the running stream: `_waveCannonFire` to `_waveCannonOrder`.
    void VisitStream(rt::FieldVisitor& v);

    void InstantiatePreliminary(rt::SceneObject& boss) const override;
    bool Warn(rt::Services& runtime, float& delta, float deltaTime) const override;
    /// Starts a stream whose first pair comes with this frame's Progress.
    void Start() override;
    /// A pair when the interval has passed, and the end of the stream when its fire time
    /// is up.
    void Progress(rt::SceneObject& boss, float deltaTime) override;

    /// A segment needs its WaveCannonController and a sprite to order, the warning to
    /// remove itself.
    std::vector<std::string> TemplateProblems() const override;

private:
    /// Places the next pair of segments, drawn behind all earlier pairs of the stream.
    void InstantiateWaveCannon(rt::SceneObject& boss);

    Offsets _offsets;
    rt::TemplateRef _waveCannonTemplate;
    rt::TemplateRef _waveCannonPreliminaryTemplate;
    bool _waveCannonFire = false;
    float _waveCannonFireDelta = 0.0f;
    float _waveCannonIntervalDelta = 0.0f;
    int _waveCannonOrder = 0;
};

}  // namespace game
