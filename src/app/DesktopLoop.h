#pragma once

#include "app/CommandLine.h"

namespace app {

class Session;

/// Runs `session` in a desktop window with sound, in real time, until the window closes
/// (or --frames / --exit-on-scene end it). While paused (Escape, focus lost, minimised)
/// nothing of the scene moves and the sound stops. Returns the exit code.
int RunDesktop(Session& session, const Options& options);

}  // namespace app
