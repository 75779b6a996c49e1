#pragma once

// Opening web links in the system browser, for the desktop platform. Only plain web
// addresses (WebUrl.h) are ever handed on, and they reach `xdg-open` as one argument of its
// own, never through a shell, so no part of an address can become a command or an option.
// The opener starts a process and a thread to reap it, so it is a library of its own,
// which a platform without either (the headless one, the web) does not link.

#include <string>
#include <string_view>

namespace rt {

/// Opens `url` in the system browser when WebUrlProblem finds nothing, by starting
/// `xdg-open` from PATH; anything else is refused with a message on stderr. Returns whether
/// the browser was started. Does not wait for it: the finished process is reaped in the
/// background.
bool OpenUrl(std::string_view url);

}  // namespace rt
