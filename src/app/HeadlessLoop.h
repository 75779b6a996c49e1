#pragma once

#include "app/CommandLine.h"

namespace app {

class Session;

/// Runs `session` with no window and no sound card: a fixed frame time, the virtual audio
/// device, screenshots drawn off screen. Returns the exit code.
int RunHeadless(Session& session, const Options& options);

}  // namespace app
