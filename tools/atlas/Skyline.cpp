/*
 * Places rectangles on an outline of segments that always cover the bin's width without gaps.
 * Place picks a spot using RestingHeight, and Raise then updates the outline.
 */
#include "Skyline.h"

#include <algorithm>

namespace tools {

Skyline::Skyline(int width, int height)
    : _width(width), _height(height), _segments{{0, 0, width}} {}

// Takes the largest y under the span; the caller ensures the span ends within the bin. Space left
// beneath is not reused.
int Skyline::RestingHeight(std::size_t i, int w) const {
    int y = 0;
    for (int covered = 0; covered < w; ++i) {
        y = std::max(y, _segments[i].y);
        covered += _segments[i].width;
    }
    return y;
}

std::optional<Skyline::Point> Skyline::Place(int w, int h) {
    std::optional<std::size_t> best;
    Point corner;
    for (std::size_t i = 0; i < _segments.size() && _segments[i].x + w <= _width; ++i) {
        const int y = RestingHeight(i, w);
        if (y + h > _height) continue;
        // Strictly less, so the leftmost spot wins a tie.
        if (!best || y < corner.y) {
            best = i;
            corner = {_segments[i].x, y};
        }
    }
    if (!best) return std::nullopt;
    Raise(*best, w, corner.y + h);
    _extent = std::max(_extent, corner.y + h);
    return corner;
}

// Inserts the new step, then removes or trims what it covers. In an empty bin 10 wide, a 6 x 4
// rectangle leaves {0, 4, 6} and {6, 0, 4}.
void Skyline::Raise(std::size_t i, int w, int top) {
    const int left = _segments[i].x;
    const int right = left + w;
    _segments.insert(_segments.begin() + static_cast<std::ptrdiff_t>(i), {left, top, w});
    std::size_t next = i + 1;
    while (next < _segments.size() && _segments[next].x < right) {
        Segment& covered = _segments[next];
        const int end = covered.x + covered.width;
        if (end <= right) {
            _segments.erase(_segments.begin() + static_cast<std::ptrdiff_t>(next));
        } else {
            covered.width = end - right;
            covered.x = right;
            break;
        }
    }
    // Neighbours at one height are one step: merging keeps the outline short.
    for (std::size_t k = 1; k < _segments.size();) {
        if (_segments[k - 1].y == _segments[k].y) {
            _segments[k - 1].width += _segments[k].width;
            // k stays, to compare the merged step with its new neighbour.
            _segments.erase(_segments.begin() + static_cast<std::ptrdiff_t>(k));
        } else {
            ++k;
        }
    }
}

}  // namespace tools
