/*
 * Emits pairs of beam segments below the boss for a fixed time, driven once a frame through
 * Progress. Start arms the stream and resets two timers: one spaces the pairs, the other ends the
 * stream. A falling order number goes with each pair to set its drawing depth.
 */
#include "bosses/WaveCannonStream.h"

#include "bosses/BossCannonSteps.h"
#include "bosses/WaveCannonController.h"
#include "bosses/WeaponTemplates.h"
#include "runtime/reflect/FieldVisitor.h"
#include "runtime/scene/SceneObject.h"

namespace game {

void WaveCannonStream::VisitTemplates(rt::FieldVisitor& v) {
    v.Field("_waveCannonTemplate", _waveCannonTemplate);
    v.Field("_waveCannonPreliminaryTemplate", _waveCannonPreliminaryTemplate);
}

void WaveCannonStream::VisitStream(rt::FieldVisitor& v) {
    v.Field("_waveCannonFire", _waveCannonFire);
    v.Field("_waveCannonFireDelta", _waveCannonFireDelta);
    v.Field("_waveCannonIntervalDelta", _waveCannonIntervalDelta);
    v.Field("_waveCannonOrder", _waveCannonOrder);
}

void WaveCannonStream::InstantiatePreliminary(rt::SceneObject& boss) const {
    InstantiatePairBelow(boss, _waveCannonPreliminaryTemplate, _offsets.preliminary);
}

bool WaveCannonStream::Warn(rt::Services& runtime, float& delta, float deltaTime) const {
    return WarningEnds(runtime, delta, deltaTime, WarningTime,
                       AudioManager::SoundEffect::WaveCannon);
}

void WaveCannonStream::Start() {
    // A start while the stream runs is ignored, so it neither prolongs the stream nor resets the
    // drawing order.
    if (_waveCannonFire) return;
    _waveCannonFire = true;
    _waveCannonOrder = 0;
    _waveCannonFireDelta = 0.0f;
    // A full interval at the start lets the first Progress place a pair at once.
    _waveCannonIntervalDelta = WaveCannonInterval;
}

void WaveCannonStream::Progress(rt::SceneObject& boss, float deltaTime) {
    if (!_waveCannonFire) return;
    _waveCannonIntervalDelta += deltaTime;
    if (_waveCannonIntervalDelta >= WaveCannonInterval) {
        InstantiateWaveCannon(boss);
        // At most one pair comes from each call, and spare time is dropped: frames of 0.008 s give
        // a pair every second frame.
        _waveCannonIntervalDelta = 0.0f;
    }
    // The fire time is counted after the pair is placed, so the frame that ends the stream can
    // still add one.
    _waveCannonFireDelta += deltaTime;
    if (_waveCannonFireDelta >= WaveCannonFireTime) _waveCannonFire = false;
}

std::vector<std::string> WaveCannonStream::TemplateProblems() const {
    std::vector<std::string> problems =
        CheckWeaponTemplate<WaveCannonController>(_waveCannonTemplate, "_waveCannonTemplate");
    // The root is dereferenced here, so this test runs only when the check above found no problem.
    if (problems.empty() && _waveCannonTemplate.root->Sprite() == nullptr) {
        problems.push_back("_waveCannonTemplate: the template \"" + _waveCannonTemplate.name +
                           "\" has no sprite to draw each pair behind the earlier ones");
    }
    for (std::string& problem : CheckPreliminaryTemplate(_waveCannonPreliminaryTemplate,
                                                         "_waveCannonPreliminaryTemplate")) {
        problems.push_back(std::move(problem));
    }
    return problems;
}

void WaveCannonStream::InstantiateWaveCannon(rt::SceneObject& boss) {
    InstantiatePairBelow(boss, _waveCannonTemplate, _offsets.segment, _waveCannonOrder);
    // Pairs get the orders 0, -1, -2 and so on, which puts each new one behind the last.
    --_waveCannonOrder;
}

}  // namespace game
