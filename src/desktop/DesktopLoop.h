#pragma once

#include "app/Application.h"

namespace app {

/// Runs `session` in a desktop window titled after `game`, with sound, in real time, until
/// the window closes (or --frames / --exit-on-scene end it). While paused (Escape, focus
/// lost, minimised) nothing of the scene moves and the sound stops. Returns the exit code.
/// The one part of the application that needs SDL.
int RunDesktop(Session& session, const Options& options, const GameEntry& game);

}  // namespace app
