/*
 * Maps frame numbers to files and saves a frame to each file that wants it.
 */
#include "app/Screenshots.h"

#include "runtime/world/WorldRenderer.h"

namespace app {

Screenshots::Screenshots(const std::vector<Screenshot>& wanted) {
    for (const Screenshot& shot : wanted) _files.emplace(shot.frame, shot.file);
}

void Screenshots::Take(long long frame, rt::World& world, rt::WorldRenderer& renderer) {
    const auto [first, last] = _files.equal_range(frame);
    // Returning here spares the drawing on frames no file wants.
    if (first == last) return;
    renderer.Render(world);
    for (auto it = first; it != last; ++it) renderer.Device().SavePng(it->second);
}

}  // namespace app
