#pragma once

#include "app/Application.h"
#include "app/CommandLine.h"

namespace app {

/// Starts a run in the page: the canvas, the sound and the first scene, then hands the
/// frames to the browser, one per animation callback, and returns 0 at once; the run lives
/// on with the page. When --frames or --exit-on-scene end it (or bad data stops a frame),
/// the page's runtime exits with the run's code. Throws as Session::Start does.
int RunWeb(const Options& options, const GameEntry& game);

}  // namespace app
