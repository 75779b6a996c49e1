#include <gtest/gtest.h>

#include <string>

#include "runtime/platform/sdl/PauseState.h"

namespace rt {
namespace {

/// Plays `steps` on a new pause: F/f focus gained/lost, M/m minimised/restored, E Escape,
/// R resume.
PauseState Play(const std::string& steps) {
    PauseState pause;
    for (const char step : steps) {
        switch (step) {
            case 'F':
                pause.SetFocused(true);
                break;
            case 'f':
                pause.SetFocused(false);
                break;
            case 'M':
                pause.SetMinimised(true);
                break;
            case 'm':
                pause.SetMinimised(false);
                break;
            case 'E':
                pause.ToggleEscape();
                break;
            case 'R':
                pause.Resume();
                break;
            default:
                ADD_FAILURE() << "unknown step " << step;
        }
    }
    return pause;
}

TEST(PauseStateTest, LeavingHoldsThePauseUntilATapOnTheUsableWindow) {
    struct Case {
        const char* steps;
        bool paused, awaitsTap;
    };
    const Case cases[] = {
        {"", false, false},
        {"F", false, false},
        // Escape, focus loss and minimising all hold the pause.
        {"FE", true, true},
        {"FER", false, false},
        {"FEE", false, false},
        {"Ff", true, false},
        {"FfF", true, true},
        {"FfFR", false, false},
        {"FM", true, false},
        {"FMm", true, true},
        {"FMmR", false, false},
        // Back in focus but still minimised: not yet usable, so no tap is awaited.
        {"FfMF", true, false},
        {"FfMFm", true, true},
        // Escape lifts a pause the window set.
        {"FfFE", false, false},
        // Before the first focus only Escape holds the pause; the window's reasons
        // still pause while they last.
        {"f", true, false},
        {"fF", false, false},
        {"M", true, false},
        {"Mm", false, false},
        {"MmF", false, false},
        {"E", true, true},
        {"fFfF", true, true},
    };
    for (const Case& c : cases) {
        const PauseState pause = Play(c.steps);
        EXPECT_EQ(pause.Paused(), c.paused) << "after \"" << c.steps << '"';
        EXPECT_EQ(pause.AwaitsTap(), c.awaitsTap) << "after \"" << c.steps << '"';
    }
}

}  // namespace
}  // namespace rt
