/*
 * Checks that an Escape toggle, lost focus or a minimised window each pause the game, and that it
 * runs only when none of them holds.
 */
#include <gtest/gtest.h>

#include "runtime/platform/sdl/PauseState.h"

namespace rt {
namespace {

TEST(PauseStateTest, PausedWhenAnyReasonHolds) {
    struct Case {
        bool escape, focused, minimised, paused;
    };
    // The eight rows are all combinations of the three flags; only the first is unpaused.
    const Case cases[] = {
        {false, true, false, false}, {true, true, false, true},  {false, false, false, true},
        {false, true, true, true},   {true, false, false, true}, {false, false, true, true},
        {true, false, true, true},   {true, true, true, true},
    };
    for (const Case& c : cases) {
        // Escape is a toggle, so each row needs a fresh state.
        PauseState pause;
        if (c.escape) pause.ToggleEscape();
        pause.SetFocused(c.focused);
        pause.SetMinimised(c.minimised);
        EXPECT_EQ(pause.Paused(), c.paused)
            << "escape " << c.escape << " focused " << c.focused << " minimised " << c.minimised;
    }
}

TEST(PauseStateTest, RegainingTheWindowKeepsAnEscapePause) {
    PauseState pause;
    EXPECT_FALSE(pause.Paused());
    pause.ToggleEscape();
    pause.SetFocused(false);
    pause.SetMinimised(true);
    pause.SetMinimised(false);
    pause.SetFocused(true);
    EXPECT_TRUE(pause.Paused());
    // Only a second Escape lifts the pause.
    pause.ToggleEscape();
    EXPECT_FALSE(pause.Paused());
}

}  // namespace
}  // namespace rt
