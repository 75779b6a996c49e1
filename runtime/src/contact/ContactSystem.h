#pragma once

#include <cstdint>
#include <vector>

#include "contact/ContactPairSet.h"
#include "runtime/core/Affine2.h"
#include "runtime/scene/TriggerShape.h"

namespace rt {

class Scene;
class SceneObject;

/// Finds the trigger shapes that start to overlap and tells the behaviours of both objects
/// (frame step 5). A shape takes part while it is enabled, on an object active in the
/// hierarchy and not being removed. Only objects with a behaviour that handles `OnContact`
/// search; every other shape is only searched against, so two shapes with no listener
/// between them are never reported. One system serves one scene at a time; it remembers
/// the pairs of its last step.
class ContactSystem final {
public:
    /// Reports every pair that overlaps now and did not in the previous step: each enabled
    /// behaviour of both objects gets `OnContact(other)`, the lower serial's object first,
    /// pairs in order of their serials, after all pairs are found. A pair is skipped when an
    /// earlier report of this step has made either side stop taking part (destroyed,
    /// deactivated, shape removed or disabled); once a pair's report starts, both sides are
    /// told, so a shot that destroys itself on contact still hits what it touched.
    void Step(Scene& scene);

    /// How many pairs overlapped in the last step (reported or not).
    std::size_t PairCount() const { return _previous.Size(); }

private:
    /// A participating shape in world space, with its bounding box.
    struct WorldShape {
        SceneObject* object;
        std::uint64_t serial;
        TriggerShape::Kind kind;
        bool listens;
        float x, y;    // centre
        float ux, uy;  // a box's world x axis (unit); its y axis is this turned a quarter
        float hx, hy;  // a box's half extents; a circle's radius in hx
        float minX, minY, maxX, maxY;
    };

    /// A parent's world transform, and how much at most it stretches a length.
    struct Frame {
        Affine2 toWorld;
        float stretch;
    };

    /// A shape only searched against, as the walk leaves it: where its object is and how far
    /// its shape can reach from there. Its exact world form is worked out only when a
    /// listener comes within that reach.
    struct Candidate {
        SceneObject* object;
        const TriggerShape* shape;
        std::int32_t parent;  // its parent's Frame, or -1 at the top
        float x, y;
        float reach;
    };

    struct Begin {
        SerialPair pair;
        SceneObject* low;
        SceneObject* high;
    };

    /// Walks `object`'s subtree; `parent` indexes its parent's Frame, -1 for a top-level one.
    void Gather(SceneObject& object, std::int32_t parent);
    /// Adds `object`'s shape in world form; false when it has no area or is not finite.
    bool AddShape(SceneObject& object, const TriggerShape& shape, const Affine2& toWorld);
    void BuildGrid();
    /// Calls `visit(cell)` for every grid cell the box [minX, maxX] x [minY, maxY] covers.
    template <class Visit>
    void ForEachCell(float minX, float minY, float maxX, float maxY, Visit&& visit) const;
    /// Whether some listener's box overlaps the box around `c` that holds its shape.
    bool ListenerWithinReach(const Candidate& c) const;
    void FindPairs();
    /// Finds the pairs of shape `i` with the listeners.
    void Probe(std::uint32_t i);
    void Deliver();

    std::vector<WorldShape> _shapes;
    std::vector<Frame> _frames;
    std::vector<Candidate> _candidates;
    std::vector<std::uint32_t> _listeners;  // indices into _shapes
    // The broad phase: a uniform grid over the listeners only, every shape probing it.
    float _gridMinX = 0.0f, _gridMinY = 0.0f, _gridMaxX = 0.0f, _gridMaxY = 0.0f;
    float _inverseCell = 1.0f;
    int _columns = 0, _rows = 0;
    std::vector<std::uint32_t> _cellStart;    // per cell, into _cellEntries; one past the end
    std::vector<std::uint32_t> _cellEntries;  // indices into _listeners
    std::vector<std::uint32_t> _lastProbe;    // per listener: the shape that last probed it
    ContactPairSet _previous;
    ContactPairSet _current;
    std::vector<Begin> _begins;
};

}  // namespace rt
