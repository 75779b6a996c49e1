#pragma once

#include <vector>

#include "render/BlitPixel.h"

namespace rt::blit {

/// Which pixels of a frame opaque draws cover: each row a sorted list of disjoint spans.
/// Walking a frame's draws from the last, a draw wholly covered by the opaque ones after it
/// shows nothing. Rows keep their lists' room from frame to frame.
class RowCoverage final {
public:
    /// Nothing covered, on a frame of `rows` rows.
    void Reset(int rows);
    bool Covers(const Area& area) const;
    void Add(const Area& area);

private:
    struct Span {
        int x0, x1;
    };
    std::vector<std::vector<Span>> _rows;
};

}  // namespace rt::blit
