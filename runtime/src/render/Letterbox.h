#pragma once

namespace rt {

/// Where a render target lands in a window of any shape: as large as fits with its aspect
/// kept, centred, with bars on the two sides it does not fill. Whole pixels, origin top-left.
struct Letterbox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The place of a `targetWidth` x `targetHeight` target in a `windowWidth` x
    /// `windowHeight` window; empty when either has no area (a minimised window).
    static Letterbox Fit(int targetWidth, int targetHeight, int windowWidth, int windowHeight);

    bool operator==(const Letterbox&) const = default;
};

}  // namespace rt
