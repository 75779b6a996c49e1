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
// Algorithm. (1) One depth-first walk from the roots carries each object's world transform
// down to its children, skipping inactive subtrees whole, and writes every participating
// shape in world form (centre, axis, half extents from the world axes' lengths) with its
// bounding box. (2) A uniform grid is
// built over the listeners only: cells about the size of an average listener, widened
// until the grid has at most a few cells per listener, filled by a counting sort. (3) Every
// shape probes the cells its box covers; a per-listener stamp keeps a listener met in two
// cells from being tested twice, and a pair of two listeners is tested only from the lower
// serial. Exact tests follow: circle/circle by distance, circle/box by clamping the circle's
// centre into the box's frame, box/box by separating axes (the four edge normals). All
// tests are strict: shapes that only touch do not overlap, and a shape with no area meets
// nothing. (4) Each overlapping pair goes into this step's set; one absent from last step's
// set is a begin. (5) Begins are sorted by their serials and delivered.
//
// Data structures. Flat vectors reused from step to step for the world shapes, the listener
// indices, the grid (cell starts and entries) and the stamps; two open-addressing pair sets
// (this step and last) swapped at the end of the step.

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

/// The cell holding a distance from the grid's edge, clamped into the grid.
int CellOf(float distance, float inverseCell, int cells) {
    const float n = distance * inverseCell;
    if (!(n > 0.0f)) return 0;
    return n < static_cast<float>(cells) ? std::min(static_cast<int>(n), cells - 1) : cells - 1;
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
    _listeners.clear();
    _current.Clear();
    _begins.clear();
    for (SceneObject* root : scene.Roots()) Gather(*root, nullptr);
    if (!_listeners.empty()) {
        BuildGrid();
        FindPairs();
    }
    std::swap(_previous, _current);
    Deliver();
}

void ContactSystem::Gather(SceneObject& object, const Affine2* parentToWorld) {
    if (!object.ActiveSelf()) return;
    const TriggerShape* shape = object.Shape();
    const bool hasShape = shape != nullptr && shape->enabled;
    if (!hasShape && object.Children().empty()) return;

    const Affine2 local =
        Affine2::FromTRS(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    const Affine2 toWorld = parentToWorld != nullptr ? *parentToWorld * local : local;
    if (hasShape && !object.IsBeingRemoved()) AddShape(object, *shape, toWorld);
    for (SceneObject* child : object.Children()) Gather(*child, &toWorld);
}

void ContactSystem::AddShape(SceneObject& object, const TriggerShape& shape,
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
    if (!(s.hx > 0.0f && s.hy > 0.0f)) return;
    s.minX = s.x - extentX;
    s.maxX = s.x + extentX;
    s.minY = s.y - extentY;
    s.maxY = s.y + extentY;
    if (!std::isfinite(s.minX) || !std::isfinite(s.maxX) || !std::isfinite(s.minY) ||
        !std::isfinite(s.maxY)) {
        return;
    }
    if (s.listens) _listeners.push_back(static_cast<std::uint32_t>(_shapes.size()));
    _shapes.push_back(s);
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
        ForEachCell(_shapes[index], [this](std::size_t cell) { ++_cellStart[cell]; });
    }
    std::uint32_t end = 0;
    for (std::uint32_t& start : _cellStart) start = end += start;
    _cellEntries.resize(end);
    for (std::uint32_t l = 0; l < _listeners.size(); ++l) {
        ForEachCell(_shapes[_listeners[l]],
                    [this, l](std::size_t cell) { _cellEntries[--_cellStart[cell]] = l; });
    }
}

template <class Visit>
void ContactSystem::ForEachCell(const WorldShape& s, Visit&& visit) const {
    const int column0 = CellOf(s.minX - _gridMinX, _inverseCell, _columns);
    const int column1 = CellOf(s.maxX - _gridMinX, _inverseCell, _columns);
    const int row0 = CellOf(s.minY - _gridMinY, _inverseCell, _rows);
    const int row1 = CellOf(s.maxY - _gridMinY, _inverseCell, _rows);
    for (int row = row0; row <= row1; ++row) {
        const std::size_t rowStart =
            static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns);
        for (int column = column0; column <= column1; ++column) {
            visit(rowStart + static_cast<std::size_t>(column));
        }
    }
}

void ContactSystem::FindPairs() {
    _lastProbe.assign(_listeners.size(), kNoProbe);
    for (std::uint32_t i = 0; i < _shapes.size(); ++i) {
        const WorldShape& s = _shapes[i];
        if (s.maxX <= _gridMinX || s.minX >= _gridMaxX || s.maxY <= _gridMinY ||
            s.minY >= _gridMaxY) {
            continue;
        }
        ForEachCell(s, [&](std::size_t cell) {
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
