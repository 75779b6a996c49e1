#include <gtest/gtest.h>

#include <string>

#include "runtime/audio/AudioClip.h"
#include "runtime/audio/ClipLibrary.h"

namespace screenstest {
namespace {

// The clips tools/make_game_sounds.sh writes: every effect decodes, and the music has
// whole bars to the sample, so a loop meets its own start and follows its intro exactly.
TEST(GameSoundsTest, EffectsDecodeAndMusicHasWholeBars) {
    rt::ClipLibrary library(std::string(STRATOBLAST_TEST_DIR) + "/../assets/sounds");
    for (const char* effect :
         {"se_shot", "se_powerup", "se_explosion", "se_groundexplosion", "se_go", "se_wavecannon",
          "se_plasmacannon", "se_select", "se_tap"}) {
        const auto clip = library.Load(std::string("game/") + effect);
        ASSERT_NE(clip, nullptr) << effect;
        EXPECT_GT(clip->Frames(), 0u) << effect;
        EXPECT_LT(clip->Length(), 1.5) << effect;
    }
    const std::pair<const char*, std::size_t> music[] = {{"game/bgm0_intro", 2 * 16 * 6000},
                                                         {"game/bgm0_loop", 4 * 16 * 6000},
                                                         {"game/bgm1_intro", 1 * 16 * 4800},
                                                         {"game/bgm1_loop", 4 * 16 * 4800},
                                                         {"game/bgm6_loop", 4 * 16 * 8000}};
    for (const auto& [name, frames] : music) {
        EXPECT_EQ(library.Load(name)->Frames(), frames) << name;
    }
}

}  // namespace
}  // namespace screenstest
