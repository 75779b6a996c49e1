#include "render/RowCoverage.h"

#include <algorithm>

namespace rt::blit {

void RowCoverage::Reset(int rows) {
    if (static_cast<int>(_rows.size()) < rows) _rows.resize(static_cast<std::size_t>(rows));
    for (auto& row : _rows) row.clear();
}

bool RowCoverage::Covers(const Area& area) const {
    for (int y = area.y0; y < area.y1; ++y) {
        const auto& spans = _rows[static_cast<std::size_t>(y)];
        // The first span ending after x0 must hold the whole row of the area.
        const auto it = std::upper_bound(spans.begin(), spans.end(), area.x0,
                                         [](int x, const Span& s) { return x < s.x1; });
        if (it == spans.end() || it->x0 > area.x0 || it->x1 < area.x1) return false;
    }
    return true;
}

void RowCoverage::Add(const Area& area) {
    for (int y = area.y0; y < area.y1; ++y) {
        auto& spans = _rows[static_cast<std::size_t>(y)];
        Span joined{area.x0, area.x1};
        // The spans that touch or overlap the new one merge into it.
        const auto first = std::lower_bound(spans.begin(), spans.end(), joined.x0,
                                            [](const Span& s, int x) { return s.x1 < x; });
        auto last = first;
        while (last != spans.end() && last->x0 <= joined.x1) {
            joined.x0 = std::min(joined.x0, last->x0);
            joined.x1 = std::max(joined.x1, last->x1);
            ++last;
        }
        spans.insert(spans.erase(first, last), joined);
    }
}

}  // namespace rt::blit
