#pragma once

#include <stdexcept>
#include <string>

namespace tools {

/// A problem that stops an asset tool: the message names the file at fault, so the tool
/// prints it as it is and exits with status 1.
class AssetError final : public std::runtime_error {
public:
    explicit AssetError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tools
