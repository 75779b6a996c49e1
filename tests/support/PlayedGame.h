#pragma once

// The shipped game played headless by the game's own world, as the game's main() plays it
// (the autopilot flying, invincible, on Normal, seed 11), with each frame drawn into the
// batch a window would draw: sprites, UI and overlays.

#include <memory>
#include <string>

#include "runtime/core/Vec3.h"
#include "runtime/render/SpriteAtlas.h"
#include "runtime/render/SpriteBatch.h"

namespace played {

class PlayedGame {
public:
    /// Starts the game at `scene` (stage `stage` when it is the game scene).
    PlayedGame(const std::string& scene, int stage);
    ~PlayedGame();
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    /// Plays the next frame and returns its batch.
    const rt::SpriteBatch& NextFrame();
    /// The frame just played, from 0.
    long long Frame() const { return _frame - 1; }
    /// The render target's size: the batch's pixels.
    rt::Vec2 Target() const;
    const rt::SpriteAtlas& Atlas() const;

private:
    struct State;
    std::unique_ptr<State> _state;
    long long _frame = 0;
};

}  // namespace played
