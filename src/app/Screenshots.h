#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "app/CommandLine.h"

namespace app {

class FrameRenderer;
class Session;

/// The frames --screenshot asks for, written as PNG files when they come.
class Screenshots final {
public:
    explicit Screenshots(const std::vector<Screenshot>& wanted);

    bool Empty() const { return _files.empty(); }
    /// Draws `frame` with `renderer` and writes it to every file asked for it; nothing when
    /// no screenshot wants this frame.
    void Take(long long frame, Session& session, FrameRenderer& renderer);

private:
    std::multimap<long long, std::filesystem::path> _files;
};

}  // namespace app
