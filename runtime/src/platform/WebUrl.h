#pragma once

#include <string>
#include <string_view>

namespace rt {

/// Why `url` may not be opened, or empty when it may: it must be an http or https address
/// (scheme in any case, then "://") naming a sound host (a bracketed IPv6 address, or
/// labels of letters, digits and hyphens joined by dots) with an optional numeric port, and
/// hold no spaces, control characters or characters outside ASCII (the browser expects
/// those percent-encoded).
std::string WebUrlProblem(std::string_view url);

}  // namespace rt
