/*
 * Lays a burst of paired pieces row by row, driven once a frame through Progress. Start arms the
 * burst and resets its count, Progress decides when a row is due, and ShootPlasmaCannon places it
 * and lowers the count. The first row takes its place from the boss; later rows build on the
 * stored height and the two stored line positions, so the boss's moves no longer affect them.
 */
#include "bosses/PlasmaCannonBurst.h"

#include "bosses/BossCannonSteps.h"
#include "bosses/PlasmaCannonController.h"
#include "bosses/WeaponTemplates.h"
#include "runtime/reflect/FieldVisitor.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"
#include "runtime/scene/SpriteRenderer.h"

namespace game {

namespace {

// The warning pair stands about the boss's world position at (±x, y).
constexpr rt::Vec2 PreliminaryOffset{0.625f, -1.9375f};
// The first row: this far below the boss and this far to either side of it.
constexpr float FirstRowDepth = 2.0f;
constexpr float FirstRowHalfWidth = 0.875f;
// Each later row lies this much lower; a line steps sideways by this much, or not at all.
constexpr float RowSpacing = 1.0f;
constexpr float WanderStep = 0.5625f;
// The burst ends once its row count, negated, is down to this.
constexpr float LastRow = -13.0f;

}  // namespace

void PlasmaCannonBurst::VisitTemplates(rt::FieldVisitor& v) {
    v.Field("_plasmaCannonTemplate", _plasmaCannonTemplate);
    v.Field("_plasmaCannonPreliminaryTemplate", _plasmaCannonPreliminaryTemplate);
}

void PlasmaCannonBurst::VisitBurst(rt::FieldVisitor& v) {
    v.Field("_plasmaCannonFire", _plasmaCannonFire);
    v.Field("_plasmaCannonDelta", _plasmaCannonDelta);
    v.Field("_plasmaCannonY", _plasmaCannonY);
    v.Field("_plasmaCannonLeftX", _plasmaCannonLeftX);
    v.Field("_plasmaCannonRightX", _plasmaCannonRightX);
    v.Field("_plasmaCannonPositionY", _plasmaCannonPositionY);
}

void PlasmaCannonBurst::InstantiatePreliminary(rt::SceneObject& boss) const {
    InstantiatePairBelow(boss, _plasmaCannonPreliminaryTemplate, PreliminaryOffset);
}

// The elapsed time lives in the caller's `delta`, so warning leaves the burst's own state
// unchanged.
bool PlasmaCannonBurst::Warn(rt::Services& runtime, float& delta, float deltaTime) const {
    return WarningEnds(runtime, delta, deltaTime, WarningTime,
                       AudioManager::SoundEffect::PlasmaCannon);
}

void PlasmaCannonBurst::Start() {
    // A start during a running burst is ignored; otherwise the count would return to 0 and the
    // rows would begin again at the boss.
    if (_plasmaCannonFire) return;
    _plasmaCannonFire = true;
    _plasmaCannonY = 0.0f;
    _plasmaCannonLeftX = 0.0f;
    _plasmaCannonRightX = 0.0f;
    // Starting with a full interval makes the first Progress lay a row at once, however short the
    // frame.
    _plasmaCannonDelta = PlasmaCannonInterval;
}

void PlasmaCannonBurst::Progress(rt::SceneObject& boss, float deltaTime) {
    if (!_plasmaCannonFire) return;
    _plasmaCannonDelta += deltaTime;
    if (_plasmaCannonDelta >= PlasmaCannonInterval) {
        ShootPlasmaCannon(boss);
        // Time past the interval is dropped, not carried over. With frames of 0.016 s the sum
        // reaches 0.016, then 0.032, so a row comes every second frame.
        _plasmaCannonDelta = 0.0f;
    }
    // The count falls by 1 a row from 0, so it reaches -13 in the frame that lays the thirteenth
    // row, and the burst ends there.
    if (_plasmaCannonY <= LastRow) _plasmaCannonFire = false;
}

std::vector<std::string> PlasmaCannonBurst::TemplateProblems() const {
    std::vector<std::string> problems =
        CheckWeaponTemplate<PlasmaCannonController>(_plasmaCannonTemplate, "_plasmaCannonTemplate");
    // The warning template is checked even when the piece template has failed, so one call reports
    // the problems of both.
    for (std::string& problem : CheckPreliminaryTemplate(_plasmaCannonPreliminaryTemplate,
                                                         "_plasmaCannonPreliminaryTemplate")) {
        problems.push_back(std::move(problem));
    }
    return problems;
}

void PlasmaCannonBurst::ShootPlasmaCannon(rt::SceneObject& boss) {
    // The count is 0 only before the first row, which makes it the test for that row as well.
    if (_plasmaCannonY >= 0.0f) {
        // The local position is used because the pieces become the boss's siblings and share its
        // parent's coordinates.
        const rt::Vec3 at = boss.LocalPosition();
        _plasmaCannonPositionY = at.y - FirstRowDepth;
        _plasmaCannonLeftX = at.x - FirstRowHalfWidth;
        _plasmaCannonRightX = at.x + FirstRowHalfWidth;
        PlacePiece(*boss.Parent(), _plasmaCannonLeftX, _plasmaCannonPositionY, false);
        PlacePiece(*boss.Parent(), _plasmaCannonRightX, _plasmaCannonPositionY, true);
    } else {
        _plasmaCannonPositionY -= RowSpacing;
        // Adding the returned step moves the line to where its piece was laid. A left line at
        // -0.875 that steps by 0.5625 continues from -0.3125.
        _plasmaCannonLeftX +=
            InstantiatePlasmaCannon(boss, _plasmaCannonLeftX, _plasmaCannonPositionY);
        _plasmaCannonRightX +=
            InstantiatePlasmaCannon(boss, _plasmaCannonRightX, _plasmaCannonPositionY);
    }
    _plasmaCannonY -= 1.0f;
}

float PlasmaCannonBurst::InstantiatePlasmaCannon(rt::SceneObject& boss, float baseX,
                                                 float y) const {
    rt::Random& random = boss.OwnerScene().Runtime().random;
    float step = 0.0f;
    bool flipX = false;
    switch (random.Range(0, 3)) {
        case 0:
            step = -WanderStep;
            break;
        // A straight step has no side to take its flip from, so a second draw decides it.
        case 1:
            flipX = random.Range(0, 2) == 1;
            break;
        default:
            step = WanderStep;
            flipX = true;
            break;
    }
    PlacePiece(*boss.Parent(), baseX + step, y, flipX);
    return step;
}

void PlasmaCannonBurst::PlacePiece(rt::SceneObject& parent, float x, float y, bool flipX) const {
    rt::SceneObject& piece = parent.OwnerScene().Instantiate(*_plasmaCannonTemplate.root, &parent);
    piece.SetLocalPosition({x, y, 0.0f});
    piece.Sprite()->flipX = flipX;
}

}  // namespace game
