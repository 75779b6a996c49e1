#pragma once

// The lean Box2D side of the contact comparisons, as a user would write it who needs only
// begin events of sensors: no world and no bodies, just Box2D's dynamic AABB tree (the
// broad phase its world uses) with one proxy per shape, moved as the shape moves; each
// listening shape queries the tree with its box, tests what it finds with b2TestOverlap
// (after the tight boxes), and the pairs found are kept sorted to tell begins from pairs that
// were already overlapping.

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace bench {

class SensorTree {
public:
    /// Adds a circle of `radius`, or a box of half sides `halfX` and `halfY`, at the origin;
    /// returns its handle.
    int Add(bool listens, bool box, float radius, float halfX, float halfY) {
        Shape shape;
        shape.listens = listens;
        shape.box = box;
        shape.circle.m_radius = radius;
        shape.polygon.SetAsBox(halfX, halfY);
        shape.transform.SetIdentity();
        const int handle = static_cast<int>(_shapes.size());
        shape.proxy = _tree.CreateProxy(
            Bounds(shape), reinterpret_cast<void*>(static_cast<std::intptr_t>(handle)));
        _shapes.push_back(shape);
        return handle;
    }

    void Remove(int handle) {
        Shape& shape = _shapes[static_cast<std::size_t>(handle)];
        _tree.DestroyProxy(shape.proxy);
        shape.proxy = b2_nullNode;
    }

    void Place(int handle, float x, float y, float radians) {
        Shape& shape = _shapes[static_cast<std::size_t>(handle)];
        const b2Vec2 moved = b2Vec2(x, y) - shape.transform.p;
        shape.transform.Set(b2Vec2(x, y), radians);
        _tree.MoveProxy(shape.proxy, Bounds(shape), moved);
    }

    /// Finds the pairs overlapping now and counts those that did not last step.
    void Step() {
        _current.clear();
        for (std::size_t i = 0; i < _shapes.size(); ++i) {
            const Shape& shape = _shapes[i];
            if (!shape.listens || shape.proxy == b2_nullNode) continue;
            Query query{this, static_cast<int>(i), Bounds(shape)};
            _tree.Query(&query, query.bounds);
        }
        std::sort(_current.begin(), _current.end());
        for (const std::uint64_t pair : _current) {
            if (!std::binary_search(_previous.begin(), _previous.end(), pair)) ++_begins;
        }
        std::swap(_previous, _current);
    }

    long Begins() const { return _begins; }

private:
    struct Shape {
        bool listens = false;
        bool box = false;
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2Transform transform;
        int proxy = b2_nullNode;

        const b2Shape& Get() const { return box ? static_cast<const b2Shape&>(polygon) : circle; }
    };

    struct Query {
        SensorTree* tree;
        int self;
        b2AABB bounds;

        bool QueryCallback(int proxy) {
            const int other =
                static_cast<int>(reinterpret_cast<std::intptr_t>(tree->_tree.GetUserData(proxy)));
            const Shape& a = tree->_shapes[static_cast<std::size_t>(self)];
            const Shape& b = tree->_shapes[static_cast<std::size_t>(other)];
            // Two listeners meet from the lower handle only; this also skips the shape itself.
            if (b.listens && other <= self) return true;
            if (!b2TestOverlap(bounds, Bounds(b))) return true;
            if (!b2TestOverlap(&a.Get(), 0, &b.Get(), 0, a.transform, b.transform)) return true;
            const auto low = static_cast<std::uint64_t>(std::min(self, other));
            const auto high = static_cast<std::uint64_t>(std::max(self, other));
            tree->_current.push_back(low << 32 | high);
            return true;
        }
    };

    static b2AABB Bounds(const Shape& shape) {
        b2AABB bounds;
        shape.Get().ComputeAABB(&bounds, shape.transform, 0);
        return bounds;
    }

    b2DynamicTree _tree;
    std::vector<Shape> _shapes;
    std::vector<std::uint64_t> _current;
    std::vector<std::uint64_t> _previous;
    long _begins = 0;
};

}  // namespace bench
