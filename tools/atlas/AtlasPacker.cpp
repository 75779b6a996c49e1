// Packing: sprites go tallest first (then widest, then by name, a total order) into a
// skyline bin of a candidate width and the largest allowed height. Every candidate width
// is tried and the layout with the shortest longest side wins (textures are limited by
// side, not area), then the one of least area; the tie rules make the result depend on
// nothing but the sprites themselves.
#include "AtlasPacker.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

#include "AssetError.h"
#include "Skyline.h"

namespace tools {

namespace {

int NextPowerOfTwo(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

std::string Dimensions(int w, int h) {
    return std::to_string(w) + " x " + std::to_string(h);
}

}  // namespace

AtlasPacker::AtlasPacker(Options options) : _options(options) {}

int AtlasPacker::CellWidth(const SpriteSource& sprite) const {
    return sprite.image.Width() + 2 * _options.padding;
}

int AtlasPacker::CellHeight(const SpriteSource& sprite) const {
    return sprite.image.Height() + 2 * _options.padding;
}

PackedAtlas AtlasPacker::Pack(const std::vector<SpriteSource>& sprites) const {
    if (sprites.empty()) throw AssetError("no sprites to pack");
    std::vector<const SpriteSource*> order;
    for (const SpriteSource& sprite : sprites) order.push_back(&sprite);
    std::sort(order.begin(), order.end(), [this](const SpriteSource* a, const SpriteSource* b) {
        return std::tuple(CellHeight(*b), CellWidth(*b), a->name) <
               std::tuple(CellHeight(*a), CellWidth(*a), b->name);
    });
    const std::string limit = Dimensions(_options.maxSize, _options.maxSize);
    for (const SpriteSource* sprite : order) {
        if (CellWidth(*sprite) > _options.maxSize || CellHeight(*sprite) > _options.maxSize) {
            throw AssetError(sprite->file.string() + ": " +
                             Dimensions(sprite->image.Width(), sprite->image.Height()) +
                             " with its padding is larger than the " + limit + " atlas");
        }
    }
    const auto rank = [](const Layout& l) {
        return std::tuple(std::max(l.width, l.height), static_cast<long long>(l.width) * l.height,
                          l.width);
    };
    std::optional<Layout> best;
    const SpriteSource* leftOut = nullptr;
    for (const int width : CandidateWidths(order)) {
        Layout layout;
        if (!TryWidth(order, width, layout, leftOut)) continue;
        if (!best || rank(layout) < rank(*best)) best = std::move(layout);
    }
    if (!best) {
        throw AssetError("the sprites do not fit in a " + limit + " atlas (" +
                         leftOut->file.string() + " is the first left out)");
    }
    return Render(*best);
}

std::vector<int> AtlasPacker::CandidateWidths(const std::vector<const SpriteSource*>& order) const {
    int widest = 0;
    int total = 0;
    for (const SpriteSource* sprite : order) {
        widest = std::max(widest, CellWidth(*sprite));
        total += CellWidth(*sprite);
    }
    // Beyond one row of every sprite, a wider atlas only adds empty columns.
    const int last = std::min(total, _options.maxSize);
    std::vector<int> widths;
    if (_options.powerOfTwo) {
        for (int w = NextPowerOfTwo(widest); w <= _options.maxSize; w *= 2) {
            widths.push_back(w);
            if (w >= last) break;
        }
    } else {
        for (int w = widest; w < last; w += 4) widths.push_back(w);
        widths.push_back(last);
    }
    return widths;
}

bool AtlasPacker::TryWidth(const std::vector<const SpriteSource*>& order, int width, Layout& layout,
                           const SpriteSource*& leftOut) const {
    Skyline bin(width, _options.maxSize);
    for (const SpriteSource* sprite : order) {
        const auto corner = bin.Place(CellWidth(*sprite), CellHeight(*sprite));
        if (!corner) {
            leftOut = sprite;
            return false;
        }
        layout.cells.push_back({sprite, corner->x, corner->y});
    }
    layout.width = width;
    layout.height = bin.Extent();
    if (_options.powerOfTwo) {
        layout.height = NextPowerOfTwo(layout.height);
    } else {
        // Trim the columns no cell reached, so the width is the layout's own.
        layout.width = 0;
        for (const Cell& cell : layout.cells) {
            layout.width = std::max(layout.width, cell.x + CellWidth(*cell.sprite));
        }
    }
    return true;
}

PackedAtlas AtlasPacker::Render(const Layout& layout) const {
    PackedAtlas atlas;
    atlas.image = Image(layout.width, layout.height);
    const int pad = _options.padding;
    for (const Cell& cell : layout.cells) {
        const Image& source = cell.sprite->image;
        const int w = source.Width();
        const int h = source.Height();
        for (int y = -pad; y < h + pad; ++y) {
            for (int x = -pad; x < w + pad; ++x) {
                atlas.image.Set(cell.x + pad + x, cell.y + pad + y,
                                source.At(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)));
            }
        }
        atlas.regions.push_back({cell.sprite->name, cell.x + pad, cell.y + pad, w, h});
    }
    std::sort(
        atlas.regions.begin(), atlas.regions.end(),
        [](const PackedAtlas::Region& a, const PackedAtlas::Region& b) { return a.name < b.name; });
    return atlas;
}

}  // namespace tools
