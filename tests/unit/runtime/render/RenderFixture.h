#pragma once

// Scenes built in code for the render tests: a live scene on its own services and an atlas
// of a few regions in a 64 x 32 image, at the default 32 pixels a unit.

#include <gtest/gtest.h>

#include "runtime/reflect/Registry.h"
#include "runtime/render/SpriteAtlas.h"
#include "runtime/scene/Scene.h"

namespace rendertest {

class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() { services.registry = &registry; }

    /// A top-level (or child) object at `position` showing region `region` of the atlas.
    rt::SceneObject& Sprite(const char* region, rt::Vec3 position = {},
                            rt::SceneObject* parent = nullptr) {
        rt::SceneObject& object = scene.CreateObject(region, parent);
        object.SetLocalPosition(position);
        rt::SpriteRenderer sprite;
        sprite.sprite = {region, atlas.Find(region)};
        object.AddSprite(sprite);
        return object;
    }

    rt::Registry registry;
    rt::Services services;
    rt::Scene scene{services};
    // "wide" is two units by one; "square" one by one; "dot" an eighth of a unit.
    rt::SpriteAtlas atlas{"atlas.png",
                          {{"wide", 0, 0, 64, 32}, {"square", 0, 0, 32, 32}, {"dot", 40, 8, 4, 4}}};
};

}  // namespace rendertest
