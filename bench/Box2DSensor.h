#pragma once

// The Box2D side of the contact comparisons: each of our trigger shapes becomes one sensor
// body, dynamic when it listens for contacts and static otherwise, with no gravity and no
// sleep, so Box2D reports the same begins our contact step does.

#include <box2d/box2d.h>

namespace bench {

/// A sensor body for a circle of `radius`, or a box of half sides `halfX` and `halfY`.
inline b2Body* CreateSensorBody(b2World& world, bool listens, bool box, float radius, float halfX,
                                float halfY) {
    b2BodyDef body;
    body.type = listens ? b2_dynamicBody : b2_staticBody;
    body.gravityScale = 0.0f;
    body.allowSleep = false;
    b2CircleShape circle;
    circle.m_radius = radius;
    b2PolygonShape polygon;
    polygon.SetAsBox(halfX, halfY);
    b2FixtureDef fixture;
    fixture.shape = box ? static_cast<const b2Shape*>(&polygon) : &circle;
    fixture.isSensor = true;
    fixture.density = 1.0f;
    b2Body* created = world.CreateBody(&body);
    created->CreateFixture(&fixture);
    return created;
}

/// A world without gravity, sleep or continuous collision, counting the begins it reports.
class SensorWorld {
public:
    SensorWorld() : _world(b2Vec2(0.0f, 0.0f)) {
        _world.SetContactListener(&_listener);
        _world.SetAllowSleeping(false);
        _world.SetContinuousPhysics(false);
    }
    SensorWorld(const SensorWorld&) = delete;
    SensorWorld& operator=(const SensorWorld&) = delete;

    b2World& World() { return _world; }
    long Begins() const { return _listener.begins; }

private:
    struct CountingListener final : b2ContactListener {
        void BeginContact(b2Contact*) override { ++begins; }
        long begins = 0;
    };

    CountingListener _listener;
    b2World _world;
};

}  // namespace bench
