#pragma once

// The busiest frame of a stage, as a player sees it: the stage played by the autopilot
// through the game's own session (tests/support/PlayedGame.h), each frame drawn into the
// batch a window draws, and the batch with the most quads kept.

#include "runtime/core/Vec3.h"
#include "runtime/render/SpriteAtlas.h"
#include "runtime/render/SpriteBatch.h"

namespace bench {

struct BusiestFrame {
    long long frame = 0;
    rt::Vec2 target;  // the render target's size, the batch's pixels
    rt::SpriteAtlas atlas;
    rt::SpriteBatch batch;
};

/// Plays `frames` frames of `stage` and returns its busiest.
BusiestFrame FindBusiestFrame(int stage, long long frames);

}  // namespace bench
