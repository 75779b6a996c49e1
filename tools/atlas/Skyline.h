#pragma once

#include <optional>
#include <vector>

namespace tools {

/// The free space of a bin being filled with rectangles, kept as its top outline: a list
/// of flat segments from left to right. Each rectangle goes where its top edge ends up
/// lowest, then leftmost, so small sprites fill the steps that big ones leave.
class Skyline final {
public:
    struct Point {
        int x = 0;
        int y = 0;
    };

    /// An empty bin `width` wide and at most `height` tall (y grows downward).
    Skyline(int width, int height);

    /// Places a `w` x `h` rectangle and returns its top-left corner, or nothing when it
    /// does not fit anywhere (the bin is then unchanged).
    std::optional<Point> Place(int w, int h);
    /// The lowest edge reached by any rectangle placed so far.
    int Extent() const { return _extent; }

private:
    struct Segment {
        int x = 0;
        int y = 0;
        int width = 0;
    };

    /// The lowest y at which a `w`-wide rectangle can rest on the outline from segment `i`.
    int RestingHeight(std::size_t i, int w) const;
    void Raise(std::size_t i, int w, int top);

    int _width;
    int _height;
    int _extent = 0;
    std::vector<Segment> _segments;
};

}  // namespace tools
