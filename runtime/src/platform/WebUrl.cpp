#include "platform/WebUrl.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace rt {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}

bool IsDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Why `port` (what follows the host's ":") is no port, or empty when it is one.
std::string_view PortProblem(std::string_view port) {
    if (!IsDigits(port) || port.size() > 5 ||
        (!port.empty() && std::stoi(std::string(port)) > 65535)) {
        return "its port is not a number from 0 to 65535";
    }
    return {};
}

// Why the host and port part of an address (after any "user@") is malformed, or empty when
// it is sound: a bracketed IPv6 address, or a name of letters, digits and hyphens in labels
// joined by dots (an IPv4 address is such a name), then an optional port.
std::string_view HostProblem(std::string_view hostAndPort) {
    if (hostAndPort.starts_with('[')) {
        const std::size_t close = hostAndPort.find(']');
        if (close == std::string_view::npos) return "its IPv6 host has no closing bracket";
        const std::string_view address = hostAndPort.substr(1, close - 1);
        const bool sound =
            !address.empty() && std::all_of(address.begin(), address.end(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
            });
        if (!sound) return "its IPv6 host is malformed";
        const std::string_view rest = hostAndPort.substr(close + 1);
        if (rest.empty()) return {};
        if (!rest.starts_with(':')) return "something follows its IPv6 host";
        return PortProblem(rest.substr(1));
    }
    const std::size_t colon = hostAndPort.find(':');
    std::string_view host = hostAndPort.substr(0, colon);
    if (host.empty()) return "it names no host";
    // One dot may end a name, as the root of the name system.
    if (host.size() > 1 && host.back() == '.') host.remove_suffix(1);
    for (std::size_t start = 0; start <= host.size();) {
        const std::size_t dot = std::min(host.find('.', start), host.size());
        const std::string_view label = host.substr(start, dot - start);
        const bool sound = !label.empty() && label.front() != '-' && label.back() != '-' &&
                           std::all_of(label.begin(), label.end(), [](char c) {
                               return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
                           });
        if (!sound) return "its host is not a name of letters, digits, hyphens and dots";
        start = dot + 1;
    }
    return colon == std::string_view::npos ? std::string_view()
                                           : PortProblem(hostAndPort.substr(colon + 1));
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
    return std::string(HostProblem(authority));
}

}  // namespace rt
