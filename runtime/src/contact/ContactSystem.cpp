// Contacts between trigger shapes, frame step 5.
//
// Requirements. Report each pair of shapes that overlaps in this step and did not in the
// last one, to the behaviours of both objects, in an order that does not depend on memory
// layout, after the whole search (a report may destroy objects, and the search must not see
// half a frame). Objects that stopped taking part, or went away, drop their pairs; a pair
// is keyed by object serials, which are never reused, so a new object in a freed slot
// begins afresh. Only listeners (objects with an `OnContact` handler) search: a shooter has
// thousands of bullets and decorations and a few dozen ships, shots and pods that care.
// Cost linear in the number of shapes, and no allocation once the buffers have grown to
// the game's peak.
//
// Algorithm. (1) One depth-first walk from the roots carries each parent's world transform
// down to its children, skipping inactive subtrees whole. A listener's shape, and any shape
// on an object whose transform the walk makes anyway (it has children), is written in world
// form (centre, axis, half extents from the world axes' lengths) with its bounding box.
// Every other shape, the bulk of them, is left as a candidate: its object's world position
// (one product with the parent's transform, no sine or cosine) and a reach that bounds its
// shape, from the parent's stretch, the object's scale, the shape's offset and size, with a
// margin for rounding. (2) A uniform grid is built over the listeners only: cells about the
// size of an average listener, widened until the grid has at most a few cells per listener,
// filled by a counting sort. (3) Every shape in world form probes the cells its box covers;
// a candidate first checks the box around its reach against the listeners there, and only
// when one overlaps is its world form made, by the very arithmetic the walk would have used,
// and probed. A per-listener stamp keeps a listener met in two cells from being tested
// twice, and a pair of two listeners is tested only from the lower serial. Exact tests
// follow: circle/circle by distance, circle/box by clamping the circle's centre into the
// box's frame, box/box by separating axes (the four edge normals). All tests are strict:
// shapes that only touch do not overlap, and a shape with no area meets nothing. (4) Each
// overlapping pair goes into this step's set; one absent from last step's set is a begin.
// (5) Begins are sorted by their serials and delivered.
//
// Data structures. Flat vectors reused from step to step for the world shapes, the parents'
// transforms, the candidates, the listener indices, the grid (cell starts and entries) and
// the stamps; two open-addressing pair sets (this step and last) swapped at the end of the
// step.

#include "contact/ContactSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/scene/Scene.h"

namespace rt {
namespace {

// Grid cells per listener at most (within a factor of three): enough to keep sparse
// listeners apart, few enough that building and clearing the grid stays cheap.
constexpr float kCellsPerListener = 4.0f;
constexpr std::uint32_t kNoProbe = std::numeric_limits<std::uint32_t>::max();

/// How many cells of the grid an extent spans; NaN and overflow land on the limit.
int CellsAcross(float length, float inverseCell, int limit) {
    const float n = length * inverseCell;
    return n < static_cast<float>(limit - 1) ? static_cast<int>(n) + 1 : limit;
}

/// The cell holding a distance (a finite one) from the grid's edge, clamped into the grid.
int CellOf(float distance, float inverseCell, int cells) {
    const float n = distance * inverseCell;
    return static_cast<int>(std::min(std::max(n, 0.0f), static_cast<float>(cells - 1)));
}

// The tests below take the system's private world shapes, hence the templates.

template <class Shape>
bool BoundsOverlap(const Shape& a, const Shape& b) {
    return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

template <class Shape>
bool CirclesOverlap(const Shape& a, const Shape& b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float reach = a.hx + b.hx;
    return dx * dx + dy * dy < reach * reach;
}

template <class Shape>
bool CircleBoxOverlap(const Shape& circle, const Shape& box) {
    const float dx = circle.x - box.x;
    const float dy = circle.y - box.y;
    const float along = dx * box.ux + dy * box.uy;
    const float across = -dx * box.uy + dy * box.ux;
    const float outX = along - std::clamp(along, -box.hx, box.hx);
    const float outY = across - std::clamp(across, -box.hy, box.hy);
    return outX * outX + outY * outY < circle.hx * circle.hx;
}

/// Half the width of `box` seen along the unit axis (ax, ay).
template <class Shape>
float HalfWidthAlong(const Shape& box, float ax, float ay) {
    return box.hx * std::abs(box.ux * ax + box.uy * ay) +
           box.hy * std::abs(-box.uy * ax + box.ux * ay);
}

template <class Shape>
bool BoxesOverlap(const Shape& a, const Shape& b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float axes[4][2] = {{a.ux, a.uy}, {-a.uy, a.ux}, {b.ux, b.uy}, {-b.uy, b.ux}};
    for (const auto& axis : axes) {
        const float gap = std::abs(dx * axis[0] + dy * axis[1]);
        if (gap >= HalfWidthAlong(a, axis[0], axis[1]) + HalfWidthAlong(b, axis[0], axis[1])) {
            return false;
        }
    }
    return true;
}

template <class Shape>
bool ShapesOverlap(const Shape& a, const Shape& b) {
    const bool aCircle = a.kind == TriggerShape::Kind::Circle;
    const bool bCircle = b.kind == TriggerShape::Kind::Circle;
    if (aCircle && bCircle) return CirclesOverlap(a, b);
    if (aCircle) return CircleBoxOverlap(a, b);
    if (bCircle) return CircleBoxOverlap(b, a);
    return BoxesOverlap(a, b);
}

/// Whether `object`'s shape still takes part, checked afresh between reports.
bool TakesPart(const SceneObject& object) {
    const TriggerShape* shape = object.Shape();
    return shape != nullptr && shape->enabled && !object.IsBeingRemoved() &&
           object.ActiveInHierarchy();
}

void Tell(SceneObject& self, SceneObject& other) {
    if (!self.ListensForContacts()) return;
    // A behaviour without a handler of its own does nothing in OnContact, so each enabled one
    // is called. By index and up to the count at the start: a handler may add behaviours.
    const auto& behaviours = self.Behaviours();
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (behaviours[i]->Enabled()) behaviours[i]->OnContact(other);
    }
}

}  // namespace

void ContactSystem::Step(Scene& scene) {
    _shapes.clear();
    _frames.clear();
    _candidates.clear();
    _listeners.clear();
    _current.Clear();
    _begins.clear();
    for (SceneObject* root : scene.Roots()) Gather(*root, -1);
    if (!_listeners.empty()) {
        BuildGrid();
        FindPairs();
    }
    std::swap(_previous, _current);
    Deliver();
}

void ContactSystem::Gather(SceneObject& object, std::int32_t parent) {
    if (!object.ActiveSelf()) return;
    const TriggerShape* shape = object.Shape();
    const bool hasShape = shape != nullptr && shape->enabled;
    const bool hasChildren = !object.Children().empty();
    if (!hasShape && !hasChildren) return;
    const bool takesPart = hasShape && !object.IsBeingRemoved();

    if (!hasChildren && !(takesPart && object.ListensForContacts())) {
        if (!takesPart) return;
        // A candidate: its position as its world transform would have it, and a reach that
        // bounds its shape however it is turned.
        const Vec3 local = object.LocalPosition();
        const Frame* frame = parent >= 0 ? &_frames[static_cast<std::size_t>(parent)] : nullptr;
        const Vec3 at = frame != nullptr ? frame->toWorld.Apply(local) : local;
        const Vec3 scale = object.LocalScale();
        const float stretch = (frame != nullptr ? frame->stretch : 1.0f) *
                              std::max(std::abs(scale.x), std::abs(scale.y));
        const float size =
            shape->kind == TriggerShape::Kind::Circle
                ? shape->radius
                : 0.5f * std::sqrt(shape->size.x * shape->size.x + shape->size.y * shape->size.y);
        const float offset =
            std::sqrt(shape->offset.x * shape->offset.x + shape->offset.y * shape->offset.y);
        const float reach = stretch * (offset + size);
        // Rounding in the exact form stays far inside a thousandth of the reach and a
        // hundred-thousandth of the distance from the origin.
        const float margin = 1e-3f * reach + 1e-5f * (std::abs(at.x) + std::abs(at.y)) + 1e-4f;
        _candidates.push_back({&object, shape, parent, at.x, at.y, reach + margin});
        return;
    }
    const Affine2 local =
        Affine2::FromTRS(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    const Affine2 toWorld =
        parent >= 0 ? _frames[static_cast<std::size_t>(parent)].toWorld * local : local;
    if (takesPart) AddShape(object, *shape, toWorld);
    if (!hasChildren) return;
    // The most the transform stretches a length: the larger singular value of its linear part.
    const float squares = toWorld.a * toWorld.a + toWorld.b * toWorld.b + toWorld.c * toWorld.c +
                          toWorld.d * toWorld.d;
    const float area = toWorld.a * toWorld.d - toWorld.b * toWorld.c;
    const float stretch = std::sqrt(
        0.5f * (squares + std::sqrt(std::max(squares * squares - 4.0f * area * area, 0.0f))));
    const auto own = static_cast<std::int32_t>(_frames.size());
    _frames.push_back({toWorld, stretch});
    for (SceneObject* child : object.Children()) Gather(*child, own);
}

bool ContactSystem::AddShape(SceneObject& object, const TriggerShape& shape,
                             const Affine2& toWorld) {
    const Vec3 centre = toWorld.Apply({shape.offset.x, shape.offset.y, 0.0f});
    const Vec3 scale = toWorld.AxisScale();
    WorldShape s{};
    s.object = &object;
    s.serial = object.Serial();
    s.kind = shape.kind;
    s.listens = object.ListensForContacts();
    s.x = centre.x;
    s.y = centre.y;
    float extentX;
    float extentY;
    if (shape.kind == TriggerShape::Kind::Circle) {
        // A circle stays round under uneven scale: the larger axis sets its radius.
        s.hx = s.hy = shape.radius * std::max(scale.x, scale.y);
        s.ux = 1.0f;
        extentX = extentY = s.hx;
    } else {
        // The box lies along the object's world x axis (a mirrored axis gives the same box).
        s.hx = 0.5f * shape.size.x * scale.x;
        s.hy = 0.5f * shape.size.y * scale.y;
        s.ux = scale.x > 0.0f ? toWorld.a / scale.x : 1.0f;
        s.uy = scale.x > 0.0f ? toWorld.b / scale.x : 0.0f;
        extentX = std::abs(s.ux) * s.hx + std::abs(s.uy) * s.hy;
        extentY = std::abs(s.uy) * s.hx + std::abs(s.ux) * s.hy;
    }
    if (!(s.hx > 0.0f && s.hy > 0.0f)) return false;
    s.minX = s.x - extentX;
    s.maxX = s.x + extentX;
    s.minY = s.y - extentY;
    s.maxY = s.y + extentY;
    if (!std::isfinite(s.minX) || !std::isfinite(s.maxX) || !std::isfinite(s.minY) ||
        !std::isfinite(s.maxY)) {
        return false;
    }
    if (s.listens) _listeners.push_back(static_cast<std::uint32_t>(_shapes.size()));
    _shapes.push_back(s);
    return true;
}

void ContactSystem::BuildGrid() {
    const WorldShape& first = _shapes[_listeners.front()];
    _gridMinX = first.minX;
    _gridMinY = first.minY;
    _gridMaxX = first.maxX;
    _gridMaxY = first.maxY;
    float extentSum = 0.0f;
    for (const std::uint32_t index : _listeners) {
        const WorldShape& s = _shapes[index];
        _gridMinX = std::min(_gridMinX, s.minX);
        _gridMinY = std::min(_gridMinY, s.minY);
        _gridMaxX = std::max(_gridMaxX, s.maxX);
        _gridMaxY = std::max(_gridMaxY, s.maxY);
        extentSum += std::max(s.maxX - s.minX, s.maxY - s.minY);
    }
    const float width = _gridMaxX - _gridMinX;
    const float height = _gridMaxY - _gridMinY;
    const float target = kCellsPerListener * static_cast<float>(_listeners.size());
    const float cell = std::max({extentSum / static_cast<float>(_listeners.size()), width / target,
                                 height / target, std::sqrt(width * height / target)});
    _inverseCell = 1.0f / cell;
    const int limit = static_cast<int>(target) + 1;
    _columns = CellsAcross(width, _inverseCell, limit);
    _rows = CellsAcross(height, _inverseCell, limit);

    // Counting sort: count into each cell's slot, turn counts into ends, then fill each cell
    // backwards so that every slot ends at its cell's start.
    const std::size_t cells = static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);
    _cellStart.assign(cells + 1, 0);
    for (const std::uint32_t index : _listeners) {
        const WorldShape& s = _shapes[index];
        ForEachCell(s.minX, s.minY, s.maxX, s.maxY,
                    [this](std::size_t cell) { ++_cellStart[cell]; });
    }
    std::uint32_t end = 0;
    for (std::uint32_t& start : _cellStart) start = end += start;
    _cellEntries.resize(end);
    for (std::uint32_t l = 0; l < _listeners.size(); ++l) {
        const WorldShape& s = _shapes[_listeners[l]];
        ForEachCell(s.minX, s.minY, s.maxX, s.maxY,
                    [this, l](std::size_t cell) { _cellEntries[--_cellStart[cell]] = l; });
    }
}

template <class Visit>
void ContactSystem::ForEachCell(float minX, float minY, float maxX, float maxY,
                                Visit&& visit) const {
    const int column0 = CellOf(minX - _gridMinX, _inverseCell, _columns);
    const int column1 = CellOf(maxX - _gridMinX, _inverseCell, _columns);
    const int row0 = CellOf(minY - _gridMinY, _inverseCell, _rows);
    const int row1 = CellOf(maxY - _gridMinY, _inverseCell, _rows);
    for (int row = row0; row <= row1; ++row) {
        const std::size_t rowStart =
            static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns);
        for (int column = column0; column <= column1; ++column) {
            visit(rowStart + static_cast<std::size_t>(column));
        }
    }
}

bool ContactSystem::ListenerWithinReach(const Candidate& c) const {
    const float minX = c.x - c.reach, maxX = c.x + c.reach;
    const float minY = c.y - c.reach, maxY = c.y + c.reach;
    // Not a number, at a position or a reach, is no reason to skip: the exact form decides.
    if (!(maxX > _gridMinX && minX < _gridMaxX && maxY > _gridMinY && minY < _gridMaxY)) {
        return std::isnan(minX) || std::isnan(maxX) || std::isnan(minY) || std::isnan(maxY);
    }
    bool within = false;
    ForEachCell(minX, minY, maxX, maxY, [&](std::size_t cell) {
        for (std::uint32_t e = _cellStart[cell]; e < _cellStart[cell + 1] && !within; ++e) {
            const WorldShape& o = _shapes[_listeners[_cellEntries[e]]];
            within = minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY;
        }
    });
    return within;
}

void ContactSystem::FindPairs() {
    _lastProbe.assign(_listeners.size(), kNoProbe);
    const auto made = static_cast<std::uint32_t>(_shapes.size());
    for (std::uint32_t i = 0; i < made; ++i) Probe(i);
    for (const Candidate& c : _candidates) {
        if (!ListenerWithinReach(c)) continue;
        const SceneObject& object = *c.object;
        const Affine2 local =
            Affine2::FromTRS(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
        const Affine2 toWorld =
            c.parent >= 0 ? _frames[static_cast<std::size_t>(c.parent)].toWorld * local : local;
        if (AddShape(*c.object, *c.shape, toWorld)) {
            Probe(static_cast<std::uint32_t>(_shapes.size() - 1));
        }
    }
}

void ContactSystem::Probe(std::uint32_t i) {
    const WorldShape& s = _shapes[i];
    if (s.maxX <= _gridMinX || s.minX >= _gridMaxX || s.maxY <= _gridMinY || s.minY >= _gridMaxY) {
        return;
    }
    ForEachCell(s.minX, s.minY, s.maxX, s.maxY, [&](std::size_t cell) {
        for (std::uint32_t e = _cellStart[cell]; e < _cellStart[cell + 1]; ++e) {
            const std::uint32_t l = _cellEntries[e];
            if (_lastProbe[l] == i) continue;
            _lastProbe[l] = i;
            const WorldShape& o = _shapes[_listeners[l]];
            // Two listeners meet from the lower serial only; this also skips `s` itself.
            if (s.listens && s.serial >= o.serial) continue;
            if (!BoundsOverlap(s, o) || !ShapesOverlap(s, o)) continue;
            const bool sLow = s.serial < o.serial;
            const Begin found{
                sLow ? SerialPair{s.serial, o.serial} : SerialPair{o.serial, s.serial},
                sLow ? s.object : o.object, sLow ? o.object : s.object};
            _current.Insert(found.pair);
            if (!_previous.Contains(found.pair)) _begins.push_back(found);
        }
    });
}

void ContactSystem::Deliver() {
    std::sort(_begins.begin(), _begins.end(),
              [](const Begin& a, const Begin& b) { return a.pair < b.pair; });
    for (const Begin& begin : _begins) {
        if (!TakesPart(*begin.low) || !TakesPart(*begin.high)) continue;
        Tell(*begin.low, *begin.high);
        Tell(*begin.high, *begin.low);
    }
}

}  // namespace rt
