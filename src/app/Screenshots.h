#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "app/CommandLine.h"

namespace rt {
class World;
class WorldRenderer;
}  // namespace rt

namespace app {

/// The frames --screenshot asks for, written as PNG files when they come.
class Screenshots final {
public:
    explicit Screenshots(const std::vector<Screenshot>& wanted);

    bool Empty() const { return _files.empty(); }
    /// Draws `frame` with `renderer` and writes it to every file asked for it; nothing when
    /// no screenshot wants this frame.
    void Take(long long frame, rt::World& world, rt::WorldRenderer& renderer);

private:
    std::multimap<long long, std::filesystem::path> _files;
};

}  // namespace app
