#include <gtest/gtest.h>

#include "runtime/render/Camera.h"

namespace {

struct Conversion {
    rt::Vec2 screen;
    rt::Vec2 pixel;
    rt::Vec3 world;
};

TEST(CameraTest, ScreenPointsMapIntoTheLetterboxedPlayArea) {
    const Conversion cases[] = {
        // 540 x 960 is exactly the play area: 60 pixels a unit.
        {{540, 960}, {270, 480}, {0, 0, rt::Camera::Z}},
        {{540, 960}, {0, 0}, {-4.5f, 8, rt::Camera::Z}},
        {{540, 960}, {540, 960}, {4.5f, -8, rt::Camera::Z}},
        // A wider window adds bars at the sides; the height still shows 16 units.
        {{1080, 960}, {270, 480}, {-4.5f, 0, rt::Camera::Z}},
        // A taller window adds bars above and below; the width still shows 9 units.
        {{540, 1200}, {540, 600}, {4.5f, 0, rt::Camera::Z}},
    };
    for (const Conversion& c : cases) {
        rt::Camera camera;
        camera.SetScreenSize(c.screen);
        const rt::Vec3 world = camera.ScreenToWorld(c.pixel);
        EXPECT_NEAR(world.x, c.world.x, 1e-5f);
        EXPECT_NEAR(world.y, c.world.y, 1e-5f);
        EXPECT_EQ(world.z, rt::Camera::Z);
        const rt::Vec2 back = camera.WorldToScreen(world);
        EXPECT_NEAR(back.x, c.pixel.x, 1e-3f);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-3f);
    }
}

}  // namespace
