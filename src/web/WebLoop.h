#pragma once

#include <string>
#include <vector>

#include "app/Application.h"

namespace app {

/// main() in the browser: parses `args` as RunMain does, starts the run in the page (the
/// canvas, the sound and the first scene), hands the frames to the browser, one per
/// animation callback, and returns 0 at once; the run lives on with the page. When --frames
/// or --exit-on-scene end it, or bad data stops a frame, the page's runtime exits with the
/// run's code. A bad command line returns 2, bad data at the start 1.
int RunWebMain(const std::vector<std::string>& args, const GameEntry& game);

}  // namespace app
