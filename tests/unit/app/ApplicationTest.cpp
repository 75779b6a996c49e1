// What escapes everything else ends the run with one line and exit 1, never an abort.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <stdexcept>

#include "app/Application.h"

namespace app {
namespace {

// Each fault is thrown from the registration hook, which puts it inside Run. Running out of memory
// has its own wording, without the exception's text; the other two rows end in what() after the
// shared words.
TEST(Application, AFaultNothingElseCatchesIsOneLineNamingWhatTheGameWasDoing) {
    const struct {
        void (*fault)();
        const char* line;
    } cases[] = {
        {[] { throw std::bad_alloc(); }, "error: out of memory while running the game in a window"},
        {[] { throw std::invalid_argument("size 0x12"); },
         "error: while running the game in a window: size 0x12"},
        {[] { throw std::length_error("vector"); },
         "error: while running the game in a window: vector"},
    };
    for (const auto& c : cases) {
        GameEntry game;
        // The hook holds the case by reference, which is enough because Run has returned before
        // the loop moves on.
        game.registerBehaviours = [&c](rt::Registry&) { c.fault(); };
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(app::Run(Options{}, game, {}), 1);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_THAT(err, ::testing::HasSubstr(c.line));
        // The substring check alone would let extra output through; exactly one newline shows that
        // the message is a single line.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

}  // namespace
}  // namespace app
