/*
 * Plays a stage for a number of frames and keeps a copy of the fullest batch.
 */
#include "BusiestFrame.h"

#include "PlayedGame.h"

namespace bench {

BusiestFrame FindBusiestFrame(int stage, long long frames) {
    played::PlayedGame game("GameScene", stage);
    BusiestFrame busiest;
    for (long long i = 0; i < frames; ++i) {
        const rt::SpriteBatch& batch = game.NextFrame();
        // Strictly greater, so the earliest of equally full frames is kept.
        if (batch.QuadCount() > busiest.batch.QuadCount()) {
            busiest.batch = batch;
            busiest.frame = game.Frame();
        }
    }
    busiest.target = game.Target();
    busiest.atlas = game.Atlas();
    return busiest;
}

}  // namespace bench
