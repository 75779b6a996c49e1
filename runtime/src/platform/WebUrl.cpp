#include "platform/WebUrl.h"

#include <cctype>

namespace rt {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}

}  // namespace

std::string WebUrlProblem(std::string_view url) {
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f) {
            return "it holds a space, a control character or a character outside ASCII";
        }
    }
    const std::size_t separator = url.find("://");
    if (separator == std::string_view::npos ||
        !(EqualsIgnoringCase(url.substr(0, separator), "http") ||
          EqualsIgnoringCase(url.substr(0, separator), "https"))) {
        return "it is not an http or https address";
    }
    std::string_view authority = url.substr(separator + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    // A bracketed IPv6 host ends at its bracket (an unclosed one names nothing), any other
    // host at its port.
    const std::size_t hostEnd =
        authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':');
    if (authority.substr(0, hostEnd).empty()) return "it names no host";
    return {};
}

}  // namespace rt
