#pragma once

#include <vector>

#include "PackedAtlas.h"
#include "SpriteSource.h"

namespace tools {

/// Lays sprites out in one atlas image. Each sprite sits in a cell with a border of
/// `padding` pixels that repeat its edge pixels outward, so linear filtering at a region's
/// edge samples the sprite's own colours and never a neighbour's. The packer tries every
/// atlas width (every power of two, or every fourth width) and keeps the squarest compact
/// layout, so the same sprites always give the same atlas, byte for byte.
class AtlasPacker final {
public:
    struct Options {
        int padding = 2;
        /// The largest width and height of the atlas image.
        int maxSize = 4096;
        /// Rounds both sides up to powers of two.
        bool powerOfTwo = false;
    };

    explicit AtlasPacker(Options options);

    /// Packs `sprites` (names must differ). Throws AssetError naming a sprite's file when
    /// they do not all fit in `maxSize` x `maxSize`, and when there is nothing to pack.
    PackedAtlas Pack(const std::vector<SpriteSource>& sprites) const;

private:
    struct Cell {
        const SpriteSource* sprite = nullptr;
        int x = 0;
        int y = 0;
    };
    struct Layout {
        int width = 0;
        int height = 0;
        std::vector<Cell> cells;
    };

    /// Fills a bin `width` wide in the order of `order`; on failure names the sprite left out.
    bool TryWidth(const std::vector<const SpriteSource*>& order, int width, Layout& layout,
                  const SpriteSource*& leftOut) const;
    std::vector<int> CandidateWidths(const std::vector<const SpriteSource*>& order) const;
    PackedAtlas Render(const Layout& layout) const;
    int CellWidth(const SpriteSource& sprite) const;
    int CellHeight(const SpriteSource& sprite) const;

    Options _options;
};

}  // namespace tools
