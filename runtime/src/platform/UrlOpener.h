#pragma once

// Opening web links in the system browser. Only plain web addresses are ever handed on,
// and they reach `xdg-open` as one argument of its own, never through a shell, so no part
// of an address can become a command or an option.

#include <string>
#include <string_view>

namespace rt {

/// Why `url` may not be opened, or empty when it may: it must be an http or https address
/// (scheme in any case, then "://") naming a sound host (a bracketed IPv6 address, or
/// labels of letters, digits and hyphens joined by dots) with an optional numeric port, and
/// hold no spaces, control characters or characters outside ASCII (the browser expects
/// those percent-encoded).
std::string WebUrlProblem(std::string_view url);

/// Opens `url` in the system browser when WebUrlProblem finds nothing, by starting
/// `xdg-open` from PATH; anything else is refused with a message on stderr. Returns whether
/// the browser was started. Does not wait for it: the finished process is reaped in the
/// background.
bool OpenUrl(std::string_view url);

}  // namespace rt
