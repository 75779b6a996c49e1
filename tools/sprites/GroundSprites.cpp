// The grounds as recipes. A ground's tiles share one base (a fine, low-contrast field and
// whatever runs across the tile's edges, such as a city's streets or a deck's plate seams)
// and each variant adds its own things only inside the shared border, so the tiles join in
// any arrangement; the large shapes that make a stage a place are set pieces laid over the
// tiles. Pieces that run down the stage (rivers, canyons, pipes) start and end at their
// canvas's centre line heading straight down, so stacked pieces join. Palettes stay away
// from saturated reds and oranges and from bright cyan: those belong to bullets and shots.
#include "GroundSprites.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Scatter.h"

namespace tools {

namespace {

// Tile and the drawing code below also write 64 and its half directly, for example the canvas size
// in Tile and the 32, 32 centre in Patch, so this value cannot be changed alone.
constexpr float Size = 64;
constexpr float Pi = std::numbers::pi_v<float>;

struct Area {
    Point min;
    Point max;

    // Maps u and v from 0 to 1 onto the area, with 0, 0 at its top left. Nothing is clamped, so a
    // fraction outside 0 to 1 lands outside the area.
    Point At(float u, float v) const {
        return {min.x + (max.x - min.x) * u, min.y + (max.y - min.y) * v};
    }
};

/// The inside of a tile that a thing `reach` pixels across may stand in without touching
/// the shared border.
Area Inside(float reach) {
    // The margin is taken off all four sides, so the area shrinks as `reach` grows. `reach` has to
    // stay under 31 less the border, or low passes the tile's middle at 32 and min and max change
    // places.
    const float low = GroundSprites::Border + reach + 1;
    return {{low, low}, {Size - low, Size - low}};
}

// Bundles the noise settings that Paint::Noise does not take, so that a textured fill can be
// written as one expression. The bands are moved into the paint, which is why they arrive by
// value.
Paint Field(float cell, Bands bands, std::uint32_t seed, float grain, float dither) {
    Paint paint = Paint::Noise(cell, std::move(bands), seed);
    paint.grain = grain;
    paint.dither = dither;
    return paint;
}

// Works on its own copy, so the caller's paint keeps its seed. Cell size, colours, grain and
// dither carry over, which is what lets a patch blend into the base around it.
Paint Reseeded(Paint paint, std::uint32_t seed) {
    paint.seed = seed;
    return paint;
}

/// A seamless 64 x 64 tile filled with `base`.
SpriteRecipe Tile(std::string name, Paint base) {
    // The base box is the first layer and covers the whole canvas, so whatever a variant adds
    // later lies on top of it. The tiled flag is set here for all tiles and both skies, while set
    // pieces made by Piece do not set it.
    return {.name = std::move(name),
            .width = 64,
            .height = 64,
            .layers = {{Shape::Box({0, 0}, {Size, Size}), std::move(base)}},
            .tiled = true};
}

/// The kind of tile a variant draws: variants past the first four draw the last two kinds
/// again with their things strewn anew.
int Kind(int variant) {
    // Variants 0 to 3 map to themselves, 4 becomes 2 and 5 becomes 3. A variant 6 would give 4,
    // which no tile function has a case for, so it would fall to their default branch.
    return variant < 4 ? variant : variant - 2;
}

/// What a variant adds to its seeds so that a kind drawn again comes out different.
std::uint32_t Reroll(int variant) {
    // This must agree with Kind about where the repeats start. Variant 2 strews grass with seed 61
    // and variant 4, the same kind, with 561. SteelTile and FleshTile also use a result above zero
    // as the sign that a kind is being drawn a second time.
    return variant < 4 ? 0 : 500;
}

// Variant 0 carries the bare ground name and later ones a suffix: ground 1 gives game/ground1,
// then game/ground1_1, game/ground1_2 and so on.
std::string VariantName(int ground, int variant) {
    const std::string name = "game/ground" + std::to_string(ground);
    return variant == 0 ? name : name + "_" + std::to_string(variant);
}

/// A set piece: a `width` x `height` canvas, clear where nothing is drawn.
SpriteRecipe Piece(int ground, const std::string& piece, int width, int height) {
    // The ground number keeps pieces of different grounds apart when they share a word: both the
    // first and the fourth ground have a lake, named game/ground1_lake and game/ground4_lake.
    return {.name = "game/ground" + std::to_string(ground) + "_" + piece,
            .width = width,
            .height = height};
}

// Layers are painted in the order they are added, so the order of Fill calls is part of every
// drawing: shadow first, then the body, then highlights. Swapping two calls can hide one shape
// under another.
void Fill(SpriteRecipe& recipe, Shape shape, Paint paint, float opacity = 1) {
    recipe.layers.push_back({std::move(shape), std::move(paint), false, opacity});
}

void Fill(SpriteRecipe& recipe, Shape shape, Colour colour, float opacity = 1) {
    Fill(recipe, std::move(shape), Paint::Solid(colour), opacity);
}

/// An irregular round outline, the same for one seed at any size, so blobs drawn smaller
/// with one seed nest inside each other like a lake inside its shore.
Shape Blob(Point centre, Point radii, std::uint32_t seed, float wobble = 0.18f) {
    // Two slow waves round the edge give the blob its lobes, a little scatter its ragged edge;
    // together they never reach past `wobble`.
    constexpr int Corners = 40;
    // The phases of the two waves come from a seed of their own, 101 further on, so the lobes are
    // not tied to the scatter that the first two corners take from `seed` itself.
    const float first = 2 * Pi * Scatter(0, seed + 101);
    const float second = 2 * Pi * Scatter(1, seed + 101);
    std::vector<Point> corners;
    // Corners run clockwise from the top, 9 degrees apart. The loop stops before the full turn
    // because the polygon closes itself and corner 40 would fall on corner 0.
    for (int k = 0; k < Corners; ++k) {
        const float a = 2 * Pi * static_cast<float>(k) / Corners;
        // The weights 0.55, 0.3 and 0.15 add up to 1, which keeps the factor between 1 - wobble
        // and 1 + wobble: a radius of 20 at 0.18 runs from 16.4 to 23.6. The waves go round a
        // whole 2 and 3 times, so the outline meets itself without a step. The radii play no part
        // in the factor, so nested blobs must share both seed and wobble.
        const float r =
            1 + wobble * (0.55f * std::sin(2 * a + first) + 0.3f * std::sin(3 * a + second) +
                          0.15f * (2 * Scatter(k, seed) - 1));
        corners.push_back(
            {centre.x + std::sin(a) * radii.x * r, centre.y - std::cos(a) * radii.y * r});
    }
    return Shape::Polygon(std::move(corners));
}

/// Round things lit from the top left, each with its shadow to the bottom right: trees,
/// bushes, rocks, pods.
struct Clumps {
    int count;
    // The smallest radius; each thing adds a scattered share of `spread` to it.
    float radius;
    float spread;  // how much bigger than `radius` the largest may be
    // Ordered from light to dark, because the gradient starts at the lit spot and works outward.
    Bands bands;
    Colour shadow;
    // Strew reads this seed and the next two, for x, y and size. Two sets of clumps whose seeds
    // are only 1 or 2 apart would share some of those number runs.
    std::uint32_t seed;
};

// The area bounds the centres, not the edges: a thing may stick out by its full radius, and its
// shadow by 1.5 more. Things are drawn one after another, so a later one and its shadow fall over
// an earlier one. A count of zero draws nothing.
void Strew(SpriteRecipe& recipe, Area area, const Clumps& clumps) {
    for (int i = 0; i < clumps.count; ++i) {
        const Point at = area.At(Scatter(i, clumps.seed), Scatter(i, clumps.seed + 1));
        const float radius = clumps.radius + clumps.spread * Scatter(i, clumps.seed + 2);
        Fill(recipe, Shape::Disc(at + Point{1.5f, 1.5f}, radius), clumps.shadow, 0.55f);
        // The gradient centre is moved up and left so the disc looks lit from there. For radius 5
        // it moves 2 each way, about 2.83 in all, so the far rim is 7.83 away and the gradient
        // radius of 8 just takes it in. The darkest band therefore falls at the bottom right.
        Fill(recipe, Shape::Disc(at, radius),
             Paint::Radial(at - Point{radius * 0.4f, radius * 0.4f}, radius * 1.6f, clumps.bands));
    }
}

/// Strew inside a tile, clear of its border.
void StrewInside(SpriteRecipe& tile, const Clumps& clumps) {
    // The reach is the largest possible radius plus 2, which covers the shadow's offset of 1.5.
    // With radius 3 and spread 2.5 the reach is 7.5, centres stop 8.5 short of the border, and the
    // farthest shadow edge goes 7 beyond a centre, leaving 1.5 pixels clear.
    Strew(tile, Inside(clumps.radius + clumps.spread + 2), clumps);
}

/// Specks a pixel or two across in one colour.
void Flecks(SpriteRecipe& recipe, Area area, int count, Colour colour, std::uint32_t seed,
            float opacity = 1) {
    for (int i = 0; i < count; ++i) {
        const Point p = area.At(Scatter(i, seed), Scatter(i, seed + 1));
        // Snapping to whole pixels keeps a speck a crisp square; at a fractional position it would
        // be spread thinly over its neighbours.
        const Point at{std::floor(p.x), std::floor(p.y)};
        // About three specks in ten are two pixels across and the rest one.
        const float size = Scatter(i, seed + 2) < 0.3f ? 2 : 1;
        Fill(recipe, Shape::Box(at, at + Point{size, size}), colour, opacity);
    }
}

/// A patch of the base re-rolled inside the tile, so variants differ in their grain too.
void Patch(SpriteRecipe& tile, const Paint& base, std::uint32_t seed) {
    // The blob's radius of 20 with the default wobble reaches at most 23.6 from the centre, so the
    // patch stays between 8.4 and 55.6 and the tile's edges keep the shared base. It hides
    // whatever was drawn there before, so it has to come ahead of the variant's own things.
    Fill(tile, Blob({32, 32}, {20, 20}, seed), Reseeded(base, seed));
}

/// The path down a winding run from above its canvas's top to below its bottom: it is at
/// `x` heading straight down at both ends, so any two runs of one width join end to end.
std::vector<Point> Winding(float x, float height, float sway, float wiggle) {
    std::vector<Point> path;
    // The path starts 8 pixels above the canvas and ends 8 below it, so the ends of the drawn
    // lines fall out of sight. With a height of 256 the steps of 4 land exactly on 0 and 256 and
    // give 69 points.
    for (float y = -8; y <= height + 8; y += 4) {
        // Both sines are zero at the top and bottom edge, and because they are squared below,
        // their slope is zero there too. That is what brings every run back to `x` heading
        // straight down; using them unsquared would make stacked runs meet at a kink.
        const float s = std::sin(Pi * y / height);
        const float w = std::sin(2 * Pi * y / height);
        // Sway bends the whole run to one side, most at mid-height. Wiggle pushes one way in the
        // upper half and the other way in the lower; its sign flips where w is zero, so there is
        // no jump. With x 64, sway 30 and wiggle 10 the path is at 89 at y 64, 94 at y 128 and 69
        // at y 192.
        path.push_back({x + sway * s * s + wiggle * w * w * (y < height / 2 ? 1.0f : -1.0f), y});
    }
    return path;
}

/// A band `width` across along `path`, filled with `paint`.
void Along(SpriteRecipe& recipe, const std::vector<Point>& path, float width, const Paint& paint,
           float opacity = 1) {
    // Each pair of neighbouring points becomes a layer of its own, so a 69-point run adds 68
    // layers for each call. A path with no points or a single one draws nothing.
    for (std::size_t i = 1; i < path.size(); ++i) {
        Fill(recipe, Shape::Line(path[i - 1], path[i], width), paint, opacity);
    }
}

/// The path moved `dx` across.
std::vector<Point> Shifted(std::vector<Point> path, float dx) {
    // The path is a copy, so callers can derive several offsets from one original. Only x moves,
    // so a shifted run still ends heading straight down and still joins a run shifted by the same
    // amount.
    for (Point& p : path) p.x += dx;
    return path;
}

/// A flat-roofed block with a lighter rim toward the light and its shadow to the bottom
/// right: houses, towers, hangars.
void Building(SpriteRecipe& recipe, Point at, Point size, const Bands& roof, float shade = 3) {
    // The shadow reaches `shade` pixels past the block on the right and at the bottom, and callers
    // must leave room for it. A larger `shade` makes a block look taller, which Towers uses.
    Fill(recipe, Shape::Box(at + Point{shade, shade}, at + size + Point{shade, shade}),
         Hex(0x101218), 0.45f);
    // The whole block is first painted in the roof's last colour, and the gradient then stops one
    // pixel short on the right and at the bottom, leaving a dark edge there. `roof` must hold at
    // least one colour, since its last and middle entries are read without a check.
    Fill(recipe, Shape::Box(at, at + size), roof.back());
    Fill(recipe, Shape::Box(at, at + size - Point{1, 1}), Paint::Linear(at, at + size, roof));
    // The inner panel is inset by 2 on each side, so a block has to be more than 4 pixels across
    // both ways. With a two-colour roof the middle entry is the second, darker one.
    Fill(recipe, Shape::Box(at + Point{2, 2}, at + size - Point{2, 2}), roof[roof.size() / 2],
         0.6f);
}

/// A bowl in the ground: a raised rim lit on its far side, a shaded pit.
void Crater(SpriteRecipe& recipe, Point centre, float radius, const Bands& rim, const Bands& pit,
            std::uint32_t seed) {
    // Rim and pit share a seed and a wobble, so the rim follows the pit's outline. For radius 26
    // the rim is 32.5 by 29.9 and the pit 26 by 23.92; the wobble of 0.12 can push the rim out to
    // 36.4 by 33.5, which the canvas has to hold.
    Fill(recipe, Blob(centre, {radius * 1.25f, radius * 1.15f}, seed, 0.12f),
         Paint::Radial(centre + Point{radius * 0.3f, radius * 0.3f}, radius * 1.4f, rim));
    // Both gradients start toward the bottom right. Callers list the rim from light to dark and
    // the pit from dark to light, so the rim is brightest and the pit deepest on that side;
    // reversing either list turns the bowl into a mound.
    Fill(recipe, Blob(centre, {radius, radius * 0.92f}, seed, 0.12f),
         Paint::Radial(centre + Point{radius * 0.35f, radius * 0.35f}, radius * 1.3f, pit));
}

// 1: green farmland crossed by rivers, with woods, lakes, fields and villages.

const Bands Leaves{Hex(0x5f9044), Hex(0x44783a), Hex(0x2f5c2e), Hex(0x22482a)};
const Colour GrassShadow = Hex(0x1a3420);

// The seed is a constant and not rerolled, so the variants of this ground have the same pixels
// along their edges and can stand side by side. The base paints of the other grounds follow the
// same rule.
Paint GrassBase() {
    return Field(10, {Hex(0x3f7434), Hex(0x457b37), Hex(0x4b823a), Hex(0x52883d)}, 3, 0.3f, 0.7f);
}

SpriteRecipe GrassTile(int variant) {
    SpriteRecipe tile = Tile(VariantName(1, variant), GrassBase());
    // These specks may fall anywhere, even on the border, and so their seeds must be the same for
    // every variant. Adding the reroll here would break the match between neighbouring tiles.
    Flecks(tile, {{0, 0}, {64, 64}}, 10, Hex(0x6a9a4e), 71);
    Flecks(tile, {{0, 0}, {64, 64}}, 8, Hex(0x34642e), 75);
    const std::uint32_t r = Reroll(variant);
    switch (Kind(variant)) {
        // Kinds 0 and 1 are each drawn by one variant only, so their seeds leave out the reroll.
        case 1:
            Fill(tile, Blob({32, 32}, {20, 16}, 5), Hex(0x5a8e42), 0.35f);
            Flecks(tile, Inside(2), 8, Hex(0xd8d08a), 73);
            break;
        case 2:
            // The patch comes first because it would otherwise cover the bushes. Variant 2 uses
            // seeds 7 and 61 here, variant 4 uses 507 and 561.
            Patch(tile, GrassBase(), 7 + r);
            StrewInside(tile, {7, 3, 2.5f, Leaves, GrassShadow, 61 + r});
            break;
        case 3:
            Fill(tile, Blob({30, 34}, {18, 20}, 9 + r), Hex(0x386a30), 0.3f);
            StrewInside(
                tile,
                {3, 1.5f, 1, {Hex(0x9a9a88), Hex(0x74746a), Hex(0x55554e)}, GrassShadow, 65 + r});
            break;
        default:
            StrewInside(tile, {2, 2, 1, Leaves, GrassShadow, 67});
            break;
    }
    return tile;
}

/// Water down the middle of a run or across a lake: muted blues with faint ripples.
Paint Water(std::uint32_t seed) {
    // Only the seed differs from one water to the next, so rivers, lakes, ponds and canals share
    // their colours while their ripples differ.
    return Field(12, {Hex(0x2c5688), Hex(0x315e92), Hex(0x36669a), Hex(0x3d6ea2)}, seed, 0.3f,
                 0.7f);
}

SpriteRecipe River(int seed) {
    SpriteRecipe river = Piece(1, "river_run" + std::to_string(seed), 128, 256);
    // The two runs bend to opposite sides but both enter and leave at x 64 on a canvas of the same
    // width, so they can be stacked in either order.
    const float sway = seed == 0 ? 30 : -26;
    const auto path = Winding(64, 256, sway, seed == 0 ? 10 : -14);
    // The same path is drawn three times, from wide to narrow: 30 for damp grass, 25 for the bank
    // and 20 for the water. That leaves 2.5 pixels of grass and 2.5 of bank visible on each side.
    // The narrow glint is shifted 4 to the left, toward the light.
    Along(river, path, 30, Paint::Solid(Hex(0x2f5a2c)), 0.7f);
    Along(river, path, 25, Field(6, {Hex(0x8a8058), Hex(0x7a7050)}, 13, 0.4f, 0.5f));
    Along(river, path, 20, Water(17 + static_cast<std::uint32_t>(seed)));
    Along(river, Shifted(path, -4), 2, Paint::Solid(Hex(0x6a92ba)), 0.35f);
    return river;
}

SpriteRecipe Lake() {
    SpriteRecipe lake = Piece(1, "lake", 160, 128);
    // Grass, shore and water all use seed 21 with shrinking radii, so each follows the outline of
    // the one before. The darker deep uses another seed and sits off centre, so it does not read
    // as one more ring.
    Fill(lake, Blob({80, 64}, {76, 60}, 21), Hex(0x2f5a2c), 0.7f);
    Fill(lake, Blob({80, 64}, {72, 56}, 21),
         Field(6, {Hex(0x8a8058), Hex(0x7a7050)}, 13, 0.4f, 0.5f));
    Fill(lake, Blob({80, 64}, {66, 50}, 21), Water(23));
    Fill(lake, Blob({92, 72}, {30, 18}, 25), Hex(0x2a5082), 0.6f);
    Strew(lake, {{14, 10}, {40, 30}}, {4, 2.5f, 1.5f, Leaves, GrassShadow, 27});
    Flecks(lake, {{40, 40}, {110, 90}}, 10, Hex(0x7aa0c4), 29, 0.5f);
    return lake;
}

SpriteRecipe Wood(int index) {
    SpriteRecipe wood = Piece(1, "wood" + std::to_string(index), 128, 112);
    // Steps of 7 keep the two woods' seeds apart: the first uses 31 for its floor and 32 to 34 for
    // its trees, the second starts at 38.
    const std::uint32_t seed = 31 + static_cast<std::uint32_t>(index) * 7;
    // The dark floor lies under the trees so that gaps between the crowns show shade and not the
    // bare ground tile.
    Fill(wood, Blob({64, 56}, {56, 46}, seed, 0.25f), Hex(0x2c5a2a));
    Strew(wood, {{18, 16}, {110, 96}}, {index == 0 ? 34 : 26, 5, 3, Leaves, GrassShadow, seed + 1});
    wood.shadow = SpriteRecipe::Shadow{{3, 3}, Hex(0x10240f, 0.5f)};
    return wood;
}

SpriteRecipe Farm(int index) {
    SpriteRecipe farm = Piece(1, "farm" + std::to_string(index), 128, 96);
    const Bands crops[] = {{Hex(0x9a9258), Hex(0x8a8250)},
                           {Hex(0x6e8a44), Hex(0x5e7a3c)},
                           {Hex(0x7a6446), Hex(0x6a563e)},
                           {Hex(0x88984e), Hex(0x788846)}};
    // Fields two by two, or three long strips, each ploughed across its neighbour's rows.
    const int fields = index == 0 ? 4 : 3;
    for (int i = 0; i < fields; ++i) {
        // With index 0 the fields are 60 by 44 and start at 2 and 64 across, 2 and 48 down.
        // Otherwise three strips of 40 by 92 start at 2, 44 and 86. Either way 2 pixels stay clear
        // between fields and round the edge of the 128 by 96 canvas.
        const Point at = index == 0 ? Point{static_cast<float>(i % 2) * 62 + 2,
                                            static_cast<float>(i / 2) * 46 + 2}
                                    : Point{static_cast<float>(i) * 42 + 2, 2};
        const Point size = index == 0 ? Point{60, 44} : Point{40, 92};
        // Rows alternate with i, so fields that stand side by side are ploughed in different
        // directions. Adding the index also starts the second farm on another crop.
        const bool across = (i + index) % 2 == 0;
        // The dark box shows as a hedge 2 pixels wide, because the crop on top of it is inset by
        // that much.
        Fill(farm, Shape::Box(at, at + size), Hex(0x2e5a2c));
        Fill(farm, Shape::Box(at + Point{2, 2}, at + size - Point{2, 2}),
             Paint::Stripes(at, at + (across ? Point{0, 6} : Point{6, 0}), 1,
                            crops[static_cast<std::size_t>(i + index) % std::size(crops)]));
    }
    // The barn stands inside a field, the lower left one of the four or the last of the three
    // strips, and is drawn after the crops so that they do not cover it.
    const Point barn = index == 0 ? Point{10, 60} : Point{90, 10};
    Building(farm, barn, {14, 12}, {Hex(0x8a7466), Hex(0x6a564a)}, 2);
    farm.shadow = SpriteRecipe::Shadow{{1, 1}, Hex(0x10240f, 0.4f)};
    return farm;
}

// Each roof goes from light to dark: Building takes the last colour for the shaded edge, and
// CityTile takes the first for its parked cars.
const Bands Roofs[] = {{Hex(0x9a8070), Hex(0x7a6256)},
                       {Hex(0x8a8e96), Hex(0x6a6e78)},
                       {Hex(0x8a7a5a), Hex(0x6e6046)},
                       {Hex(0x6e7a8a), Hex(0x545e6c)}};

const Bands& RoofFor(int i, std::uint32_t seed) {
    // The factor is just under 4 so that even a scatter value of exactly 1 gives index 3, the last
    // roof; 0.5 gives 1.9995 and so index 1. It has to change along with the number of entries in
    // Roofs.
    return Roofs[static_cast<std::size_t>(std::floor(Scatter(i, seed) * 3.999f))];
}

SpriteRecipe Village() {
    SpriteRecipe village = Piece(1, "village", 112, 96);
    // The roads go down first so that houses and trees may overlap them.
    Fill(village, Shape::Line({6, 52}, {106, 44}, 5), Hex(0x8a7e5e));
    Fill(village, Shape::Line({56, 6}, {60, 90}, 4), Hex(0x8a7e5e));
    const Point lots[] = {{10, 24}, {30, 20}, {68, 22}, {86, 30},
                          {14, 62}, {36, 60}, {70, 58}, {88, 66}};
    for (int i = 0; i < 8; ++i) {
        // Rounding down keeps walls on whole pixels. A scatter value of 0.5 in both gives a house
        // 15 wide and 12 deep. The loop count must match the number of lots.
        const Point size{12 + std::floor(6 * Scatter(i, 41)), 10 + std::floor(5 * Scatter(i, 43))};
        Building(village, lots[i], size, RoofFor(i, 45), 2);
    }
    Strew(village, {{4, 4}, {108, 92}}, {7, 3, 2, Leaves, GrassShadow, 47});
    return village;
}

/// As wide as a river's run, so it spans the river wherever the river winds.
SpriteRecipe Bridge() {
    SpriteRecipe bridge = Piece(1, "bridge", 128, 32);
    // The deck is built outward in: a dark slab from y 8 to 24, the lit roadway from 10 to 22 on
    // top, then a post block at each end that sticks out 2 pixels beyond the slab both ways.
    Fill(bridge, Shape::Box({0, 8}, {128, 24}), Hex(0x5e5a54));
    Fill(bridge, Shape::Box({0, 10}, {128, 22}),
         Paint::Linear({0, 10}, {0, 22}, {Hex(0x9a948a), Hex(0x847e74)}));
    for (float x = 4; x < 128; x += 8) Fill(bridge, Shape::Box({x, 9}, {x + 2, 10}), Hex(0xb0aa9e));
    for (const float x : {0.0f, 120.0f})
        Fill(bridge, Shape::Box({x, 6}, {x + 8, 26}), Hex(0x7a746a));
    // Unlike the other pieces, the bridge casts its shadow straight down, so the shadow shows
    // along its lower side and not past its right end.
    bridge.shadow = SpriteRecipe::Shadow{{0, 4}, Hex(0x0a1420, 0.5f)};
    return bridge;
}

SpriteRecipe Road(int ground, Colour verge, Colour surface, Colour line) {
    SpriteRecipe road = Piece(ground, "road", 448, 20);
    Fill(road, Shape::Box({0, 2}, {448, 18}), verge);
    Fill(road, Shape::Box({0, 4}, {448, 16}), surface);
    // A dash of 8 every 16 pixels, starting at 4, puts the last one at 436 to 444. The 4 pixels
    // left over and the 4 at the start of the next piece make one normal gap, so roads laid end to
    // end keep their rhythm.
    for (float x = 4; x < 448; x += 16) Fill(road, Shape::Box({x, 9}, {x + 8, 11}), line, 0.7f);
    return road;
}

// 2: desert with mesas, canyons, dunes, an oasis and ruins.

/// A dune's crest along `crest`: the lee side below it in shadow, the windward side above
/// it lit, a bright line on top.
void Ridge(SpriteRecipe& recipe, const std::vector<Point>& crest, float opacity) {
    // Each call draws the whole crest as a band moved `dy` down. The band's own alpha is
    // multiplied by the dune's opacity, so at 0.5 the two sides come out at 0.3 and the top line
    // at 0.45.
    const auto along = [&](float dy, float width, Colour colour, float alpha) {
        for (std::size_t i = 1; i < crest.size(); ++i) {
            Fill(recipe, Shape::Line(crest[i - 1] + Point{0, dy}, crest[i] + Point{0, dy}, width),
                 colour, alpha * opacity);
        }
    };
    // The two bands are 6 wide and sit 3 above and 3 below the crest, so they meet exactly on it.
    // The bright line goes last to cover that seam.
    along(-3, 6, Hex(0xcfb484), 0.6f);
    along(3, 6, Hex(0x9e7e56), 0.6f);
    along(0, 1.5f, Hex(0xdcc69a), 0.9f);
}

const Bands Rock2{Hex(0xb08a62), Hex(0x987454), Hex(0x7e5e46), Hex(0x644a3a)};

Paint SandBase() {
    return Field(10, {Hex(0xc4a474), Hex(0xbea070), Hex(0xb89a6a), Hex(0xb29464)}, 7, 0.3f, 0.7f);
}

SpriteRecipe SandTile(int variant) {
    SpriteRecipe tile = Tile(VariantName(2, variant), SandBase());
    Flecks(tile, {{0, 0}, {64, 64}}, 8, Hex(0x9a7c56), 91);
    const std::uint32_t r = Reroll(variant);
    switch (Kind(variant)) {
        case 1:
            for (int i = 0; i < 3; ++i) {
                // The three dunes stand at 0.2, 0.5 and 0.8 of the way down so they do not pile
                // up, and only their x is scattered. A reach of 14 holds the 12 pixels a crest
                // runs to either side of its centre.
                const Point at = Inside(14).At(Scatter(i, 93), 0.2f + 0.3f * static_cast<float>(i));
                Ridge(tile, {at - Point{12, 0}, at + Point{0, -2}, at + Point{12, 1}}, 0.5f);
            }
            break;
        case 2:
            Patch(tile, SandBase(), 11 + r);
            StrewInside(tile, {4, 1.5f, 1.5f, Rock2, Hex(0x6a4e36), 81 + r});
            break;
        case 3:
            Fill(tile, Blob({32, 32}, {20, 14}, 13 + r), Hex(0xcaae80), 0.35f);
            StrewInside(
                tile,
                {2, 2, 1, {Hex(0x7a8a56), Hex(0x5e6e44), Hex(0x44522e)}, Hex(0x6a4e36), 83 + r});
            break;
        default:
            break;
    }
    return tile;
}

SpriteRecipe Mesa(int index) {
    SpriteRecipe mesa = Piece(2, "mesa" + std::to_string(index), 160, 128);
    // The first mesa uses seeds 101 and 102 for its shapes and 103 to 105 for its rocks, so the
    // step of 5 starts the second one on fresh seeds.
    const std::uint32_t seed = 101 + static_cast<std::uint32_t>(index) * 5;
    const Point centre{80, 60};
    // Foot, cliff and top share a seed and wobble, and each is smaller and further up and left
    // than the last. Before wobble the cliff runs from x 14 to 150 and the top from 18 to 142, so
    // 4 pixels of cliff show on the left and 8 on the right, as if seen with the light behind the
    // top left.
    Fill(mesa, Blob(centre + Point{4, 6}, {72, 56}, seed, 0.22f), Hex(0x6e5440));
    Fill(mesa, Blob(centre + Point{2, 3}, {68, 52}, seed, 0.22f),
         Paint::Linear({0, 0}, {160, 128}, {Hex(0x9c7a58), Hex(0x86664a), Hex(0x705440)}));
    Fill(mesa, Blob(centre, {62, 46}, seed, 0.22f),
         Field(14, {Hex(0xba9468), Hex(0xb08a60), Hex(0xa68058)}, seed, 0.3f, 0.6f));
    Fill(mesa, Blob(centre - Point{8, 6}, {34, 24}, seed + 1, 0.3f), Hex(0xc4a070), 0.6f);
    Strew(mesa, {{36, 30}, {124, 90}}, {4, 2, 1.5f, Rock2, Hex(0x6a4e36), seed + 2});
    mesa.shadow = SpriteRecipe::Shadow{{6, 6}, Hex(0x3a2414, 0.45f)};
    return mesa;
}

SpriteRecipe Canyon(int seed) {
    SpriteRecipe canyon = Piece(2, "canyon_run" + std::to_string(seed), 128, 256);
    const auto path = Winding(64, 256, seed == 0 ? 26 : -30, seed == 0 ? -12 : 8);
    // Each deeper layer is narrower and moved further right. The left edges fall at -18, -13, -7
    // and -1 from the path and the right edges at 18, 17, 13 and 9, so the left wall shows 17
    // pixels of steps and the right wall 9. The pale line at -14 then marks the left lip.
    Along(canyon, path, 36, Paint::Solid(Hex(0xa68a62)));
    Along(canyon, Shifted(path, 2), 30, Paint::Solid(Hex(0x7c5c44)));
    Along(canyon, Shifted(path, 3), 20, Paint::Solid(Hex(0x5c4234)));
    Along(canyon, Shifted(path, 4), 10, Field(6, {Hex(0x4a3a34), Hex(0x544238)}, 19, 0.3f, 0.5f));
    Along(canyon, Shifted(path, -14), 2, Paint::Solid(Hex(0xd0b48a)), 0.6f);
    return canyon;
}

SpriteRecipe Dunes() {
    SpriteRecipe dunes = Piece(2, "dunes", 192, 96);
    for (int i = 0; i < 4; ++i) {
        const float y = 16 + static_cast<float>(i) * 20;
        std::vector<Point> crest;
        // Crests start and stop at scattered places so the ends do not line up, and the 1.7 added
        // to the phase for each row keeps the waves from running in step. The top crest, at 16
        // less 5 for the wave and 6 for its lit side, still clears the canvas edge by 5.
        for (float x = 10 + 12 * Scatter(i, 121); x < 182 - 12 * Scatter(i, 123); x += 8) {
            crest.push_back({x, y + 5 * std::sin(x / 19 + static_cast<float>(i) * 1.7f)});
        }
        Ridge(dunes, crest, 1);
    }
    return dunes;
}

SpriteRecipe Oasis() {
    SpriteRecipe oasis = Piece(2, "oasis", 128, 112);
    Fill(oasis, Blob({64, 56}, {58, 48}, 131), Hex(0x8a9a5a), 0.8f);
    Fill(oasis, Blob({64, 56}, {50, 40}, 131), Hex(0x6a8a4a));
    Fill(oasis, Blob({66, 58}, {32, 24}, 133), Water(135));
    // The palms come after the pool, so some may lean over the water.
    Strew(oasis, {{20, 16}, {108, 96}},
          {9, 4, 3, {Hex(0x7a9a4a), Hex(0x5a7a3a), Hex(0x3e5a2c)}, Hex(0x3a3a1c), 137});
    return oasis;
}

SpriteRecipe Ruins() {
    SpriteRecipe ruins = Piece(2, "ruins", 112, 96);
    const Bands stone{Hex(0xc4aa80), Hex(0xb09670), Hex(0x98805e)};
    const Colour dark = Hex(0x6e5a44);
    Fill(ruins, Blob({56, 48}, {52, 42}, 147, 0.15f),
         Paint::Stripes({0, 0}, {0, 8}, 1, {Hex(0xb49c74), Hex(0xac946c)}), 0.8f);
    // Broken walls of a walled court, a row of columns down its middle.
    const float walls[][4] = {{8, 8, 44, 16},   {60, 8, 104, 16}, {8, 8, 16, 50},
                              {96, 8, 104, 70}, {8, 66, 16, 88},  {30, 80, 80, 88}};
    // Each entry is left, top, right and bottom. A wall is drawn as a shadow moved by 3, a face,
    // and a light line one pixel high along its top. The space between 44 and 60 in the upper wall
    // is left open.
    for (const auto& w : walls) {
        Fill(ruins, Shape::Box({w[0] + 3, w[1] + 3}, {w[2] + 3, w[3] + 3}), dark, 0.6f);
        Fill(ruins, Shape::Box({w[0], w[1]}, {w[2], w[3]}),
             Paint::Linear({w[0], w[1]}, {w[2], w[3]}, stone));
        Fill(ruins, Shape::Box({w[0], w[1]}, {w[2], w[1] + 1}), Hex(0xdcc49c));
    }
    for (int i = 0; i < 4; ++i) {
        // The columns stand at x 34, 49, 64 and 79 and alternate between y 40 and 54.
        const Point at{34 + static_cast<float>(i) * 15, 40 + static_cast<float>(i % 2) * 14};
        Fill(ruins, Shape::Disc(at + Point{2, 2}, 4), dark, 0.6f);
        Fill(ruins, Shape::Disc(at, 4), Paint::Radial(at - Point{1.5f, 1.5f}, 6, stone));
    }
    Strew(ruins, {{20, 24}, {90, 76}}, {7, 1.5f, 1.5f, stone, Hex(0x5a4a3a), 141});
    return ruins;
}

SpriteRecipe SandCrater() {
    SpriteRecipe crater = Piece(2, "crater", 80, 72);
    Crater(crater, {40, 36}, 26, {Hex(0xd6ba8a), Hex(0xc0a070), Hex(0xa08258)},
           {Hex(0x8a6c4c), Hex(0x9c7c58), Hex(0xae8e64)}, 145);
    return crater;
}

// 3: the open sea off a coast, with islands, reefs, rocks and boats.

Paint SeaBase() {
    return Field(10, {Hex(0x24507e), Hex(0x275584), Hex(0x2a5a8a), Hex(0x2e5f8e)}, 11, 0.3f, 0.7f);
}

void Crests(SpriteRecipe& recipe, Area area, int count, std::uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        // Both ends are rounded down so a crest is a crisp line one pixel high. From 10.6 with a
        // length of 3.5 it runs from 10 to 14. Lengths go from 3 to 7, which is why SeaTile asks
        // for an area with a reach of 8.
        const Point at = area.At(Scatter(i, seed), Scatter(i, seed + 1));
        const float length = 3 + 4 * Scatter(i, seed + 2);
        Fill(recipe,
             Shape::Box({std::floor(at.x), std::floor(at.y)},
                        {std::floor(at.x + length), std::floor(at.y) + 1}),
             Hex(0x8aa8c6), 0.55f);
    }
}

SpriteRecipe SeaTile(int variant) {
    SpriteRecipe tile = Tile(VariantName(3, variant), SeaBase());
    const std::uint32_t r = Reroll(variant);
    switch (Kind(variant)) {
        case 1:
            Fill(tile, Blob({30, 34}, {22, 10}, 159), Hex(0x3a6a98), 0.3f);
            Crests(tile, Inside(8), 9, 151);
            break;
        case 2:
            Patch(tile, SeaBase(), 153 + r);
            Crests(tile, Inside(8), 3, 155 + r);
            break;
        case 3:
            Fill(tile, Blob({32, 32}, {24, 12}, 157 + r), Hex(0x20486f), 0.35f);
            break;
        // Kind 0 is the plain base, so the busier variants have calm water to stand among.
        default:
            break;
    }
    return tile;
}

const Bands Beach{Hex(0xcab88a), Hex(0xbca87c), Hex(0xaa966c)};
const Bands Palms{Hex(0x6a9a4a), Hex(0x4a7a3a), Hex(0x34602e)};

/// Land rising from the sea: pale shallows, a beach, then green.
void Island(SpriteRecipe& recipe, Point centre, Point radii, std::uint32_t seed) {
    // The three shore bands share one outline at 1, 0.86 and 0.76 of the radii. For a radius of 90
    // that is 90, 77.4 and 68.4. The green uses the next seed and 0.6, so the beach varies in
    // width and does not form an even ring.
    Fill(recipe, Blob(centre, radii, seed, 0.22f), Hex(0x3f78a0), 0.7f);
    Fill(recipe, Blob(centre, radii * 0.86f, seed, 0.22f), Hex(0x5a8eaa), 0.8f);
    Fill(recipe, Blob(centre, radii * 0.76f, seed, 0.22f),
         Paint::Linear(centre - radii, centre + radii, Beach));
    Fill(recipe, Blob(centre - Point{2, 2}, radii * 0.6f, seed + 1, 0.25f),
         Field(12, {Hex(0x4e8040), Hex(0x44763a), Hex(0x3c6c34)}, seed, 0.3f, 0.6f));
}

SpriteRecipe BigIsland() {
    SpriteRecipe island = Piece(3, "island", 192, 160);
    Island(island, {96, 80}, {90, 74}, 161);
    Strew(island, {{60, 50}, {132, 110}}, {16, 3.5f, 2.5f, Palms, Hex(0x1e3a24), 163});
    // The houses are drawn after the palms so that no tree covers a roof. The jetty starts on the
    // beach at x 150 and runs right over the shallows.
    Building(island, {84, 70}, {16, 12}, Roofs[0], 2);
    Building(island, {104, 86}, {12, 10}, Roofs[1], 2);
    Fill(island, Shape::Box({150, 78}, {186, 84}), Hex(0x7a6a56));
    return island;
}

SpriteRecipe SmallIsland() {
    SpriteRecipe island = Piece(3, "islet", 96, 80);
    Island(island, {48, 40}, {44, 36}, 167);
    Strew(island, {{34, 28}, {62, 50}}, {5, 3, 2, Palms, Hex(0x1e3a24), 169});
    return island;
}

SpriteRecipe Reef() {
    SpriteRecipe reef = Piece(3, "reef", 128, 96);
    Fill(reef, Blob({64, 48}, {60, 44}, 171, 0.3f), Hex(0x3a709a), 0.6f);
    // The inner shoal takes another seed, so its edge does not echo the outer one. The wave crests
    // are drawn last and break over the rocks.
    Fill(reef, Blob({64, 48}, {44, 30}, 173, 0.3f), Hex(0x4a82a6), 0.6f);
    Strew(reef, {{24, 20}, {104, 76}},
          {12, 2, 2.5f, {Hex(0x8a8c7a), Hex(0x6a6c60), Hex(0x4e5048)}, Hex(0x1a3450), 175});
    Crests(reef, {{10, 10}, {110, 86}}, 10, 177);
    return reef;
}

SpriteRecipe Boat() {
    SpriteRecipe boat = Piece(3, "boat", 24, 64);
    // The bow points up at y 4. The wake opens from the stern at y 40 to 16 pixels wide at the
    // canvas's bottom edge.
    Fill(boat, Shape::Polygon({{12, 40}, {4, 64}, {20, 64}}), Hex(0x8aa8c6), 0.35f);
    Fill(boat, Shape::Polygon({{12, 4}, {17, 14}, {17, 40}, {7, 40}, {7, 14}}), Hex(0xc8c8c0));
    Fill(boat, Shape::Box({9, 18}, {15, 30}), Hex(0x7a7e86));
    Fill(boat, Shape::Box({10, 20}, {14, 24}), Hex(0x4a5a6a));
    boat.outline = Hex(0x1a2a3a);
    boat.shadow = SpriteRecipe::Shadow{{2, 2}, Hex(0x0a1a2a, 0.4f)};
    return boat;
}

SpriteRecipe Coast(int seed) {
    SpriteRecipe coast = Piece(3, "coast_run" + std::to_string(seed), 128, 256);
    const auto path = Winding(40, 256, seed == 0 ? 30 : 18, seed == 0 ? -8 : 14);
    std::vector<Point> land = path;
    // The winding shoreline becomes a closed area of land by adding the two corners beyond the
    // canvas's left edge, at the heights where the path ends and begins. The bottom corner has to
    // come first, because the path runs from top to bottom and the outline would otherwise cross
    // itself.
    land.push_back({-8, 264});
    land.push_back({-8, -8});
    const auto band = [&](float dx, Paint paint, float opacity = 1) {
        Fill(coast, Shape::Polygon(Shifted(land, dx)), std::move(paint), opacity);
    };
    // The same land is drawn from the farthest right to the farthest left: shallows at 14 and 8
    // beyond the shoreline, the beach on it, and green from 10 inside it. A wider band drawn later
    // would hide the ones already there.
    band(14, Paint::Solid(Hex(0x3f78a0)), 0.7f);
    band(8, Paint::Solid(Hex(0x5a8eaa)), 0.8f);
    band(0, Field(8, Beach, 179, 0.3f, 0.6f));
    band(-10, Field(12, {Hex(0x4e8040), Hex(0x44763a), Hex(0x3c6c34)}, 181, 0.3f, 0.6f));
    Strew(coast, {{4, 10}, {30, 246}},
          {10, 4, 2, Palms, Hex(0x1e3a24), 183 + static_cast<std::uint32_t>(seed)});
    return coast;
}

// 4: a snowfield with frozen lakes, pine woods, crevasses and rocky ridges.

const Bands Pines{Hex(0x4a6e62), Hex(0x34584e), Hex(0x24423c), Hex(0x1a322e)};
const Colour SnowShadow = Hex(0x5a6a86);

Paint SnowBase() {
    return Field(10, {Hex(0xa6b2c4), Hex(0xa0adc0), Hex(0x9aa8bb), Hex(0x94a3b7)}, 13, 0.3f, 0.7f);
}

SpriteRecipe SnowTile(int variant) {
    SpriteRecipe tile = Tile(VariantName(4, variant), SnowBase());
    Flecks(tile, {{0, 0}, {64, 64}}, 8, Hex(0xc4cedc), 111);
    const std::uint32_t r = Reroll(variant);
    switch (Kind(variant)) {
        case 1:
            Fill(tile, Blob({34, 30}, {20, 12}, 113), Hex(0xbcc6d4), 0.5f);
            // The second blob repeats the outline of the first, flatter and a little lower, to
            // shade the underside of the drift.
            Fill(tile, Blob({36, 34}, {18, 8}, 113), Hex(0x94a2b8), 0.3f);
            break;
        case 2:
            Patch(tile, SnowBase(), 115 + r);
            StrewInside(tile, {3, 3, 1.5f, Pines, SnowShadow, 101 + r});
            break;
        case 3:
            StrewInside(tile, {4,
                               1.5f,
                               1.5f,
                               {Hex(0x8a8c94), Hex(0x6a6c76), Hex(0x4e505a)},
                               SnowShadow,
                               117 + r});
            break;
        default:
            break;
    }
    return tile;
}

Paint Ice(std::uint32_t seed) {
    return Field(16, {Hex(0x7288a6), Hex(0x7a90ac), Hex(0x8298b2)}, seed, 0.3f, 0.6f);
}

void Cracks(SpriteRecipe& recipe, Point centre, float reach, int count, Colour colour,
            std::uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        // Angles here are in degrees, as Point::Polar takes them, while Blob and Winding work in
        // radians.
        const float a = 360 * Scatter(i, seed);
        // A crack starts up to 0.2 of the reach from the centre and then adds 0.4 and 0.35, so it
        // ends within 0.95 of it: for a reach of 60 that is 12 + 24 + 21, or 57. The first part
        // turns up to 15 degrees off the starting angle and the second up to 20, both measured
        // from that same angle.
        const Point from = Point::Polar(centre, reach * 0.2f * Scatter(i, seed + 1), a);
        const Point bend = Point::Polar(from, reach * 0.4f, a + 30 * (Scatter(i, seed + 2) - 0.5f));
        const Point to = Point::Polar(bend, reach * 0.35f, a + 40 * (Scatter(i, seed + 3) - 0.5f));
        Fill(recipe, Shape::Line(from, bend, 1), colour, 0.7f);
        Fill(recipe, Shape::Line(bend, to, 1), colour, 0.7f);
    }
}

SpriteRecipe FrozenLake() {
    SpriteRecipe lake = Piece(4, "lake", 160, 128);
    Fill(lake, Blob({80, 64}, {74, 58}, 121), Hex(0x8a9ab2));
    Fill(lake, Blob({80, 64}, {68, 52}, 121), Ice(123));
    Fill(lake, Blob({70, 56}, {30, 18}, 125), Hex(0x90a4bc), 0.6f);
    Cracks(lake, {84, 66}, 60, 7, Hex(0xb4c2d4), 127);
    return lake;
}

SpriteRecipe PineWood(int index) {
    SpriteRecipe wood = Piece(4, "wood" + std::to_string(index), 128, 112);
    // The step of 7 leaves room for the seeds used below: 132 to 134 for the trees and 133 to 135
    // for the snow specks of the first wood, with the second starting at 138.
    const std::uint32_t seed = 131 + static_cast<std::uint32_t>(index) * 7;
    Fill(wood, Blob({64, 56}, {54, 44}, seed, 0.28f), Hex(0x8e9cb0), 0.5f);
    Strew(wood, {{18, 16}, {110, 96}}, {index == 0 ? 30 : 22, 4, 3, Pines, SnowShadow, seed + 1});
    Flecks(wood, {{18, 16}, {110, 96}}, 24, Hex(0xc8d2de), seed + 2, 0.8f);
    wood.shadow = SpriteRecipe::Shadow{{3, 3}, Hex(0x404c66, 0.45f)};
    return wood;
}

SpriteRecipe Crevasse(int seed) {
    SpriteRecipe crevasse = Piece(4, "crevasse_run" + std::to_string(seed), 96, 256);
    // As with rivers, the two runs bend opposite ways and meet at the canvas's middle, x 48. The
    // darker layers shift right as they narrow, so more of the left wall shows, and a pale line
    // marks its lip.
    const auto path = Winding(48, 256, seed == 0 ? -22 : 24, seed == 0 ? 10 : -10);
    Along(crevasse, path, 16, Paint::Solid(Hex(0x8898b0)));
    Along(crevasse, Shifted(path, 1), 10, Paint::Solid(Hex(0x4e6080)));
    Along(crevasse, Shifted(path, 2), 5, Paint::Solid(Hex(0x2e3a56)));
    Along(crevasse, Shifted(path, -7), 1.5f, Paint::Solid(Hex(0xc8d2e0)), 0.8f);
    return crevasse;
}

// This takes no arguments and returns a whole piece. The dune helper of the same name is told
// apart only by its parameters.
SpriteRecipe Ridge() {
    SpriteRecipe ridge = Piece(4, "ridge", 160, 80);
    const Bands stone{Hex(0x9a9ca6), Hex(0x7c7e8a), Hex(0x60626e), Hex(0x484a56)};
    for (int i = 0; i < 8; ++i) {
        // The rocks are 17 apart and at least 22 wide before wobble, so neighbours overlap into
        // one chain. Each has its own seed for its shape, and its snow cap uses that seed again,
        // moved up and left toward the light.
        const Point at{20 + static_cast<float>(i) * 17, 40 + 16 * (Scatter(i, 141) - 0.5f)};
        const float r = 11 + 8 * Scatter(i, 143);
        const std::uint32_t seed = 145 + static_cast<std::uint32_t>(i);
        Fill(ridge, Blob(at, {r, r * 0.8f}, seed, 0.25f),
             Paint::Linear(at - Point{r, r}, at + Point{r, r}, stone));
        Fill(ridge, Blob(at - Point{r * 0.25f, r * 0.3f}, {r * 0.55f, r * 0.4f}, seed, 0.3f),
             Hex(0xc4ccd8));
    }
    ridge.outline = Hex(0x3a3e4e);
    ridge.shadow = SpriteRecipe::Shadow{{5, 5}, Hex(0x4a5670, 0.5f)};
    return ridge;
}

SpriteRecipe Cabins() {
    SpriteRecipe cabins = Piece(4, "cabins", 96, 72);
    Fill(cabins, Shape::Line({0, 40}, {96, 36}, 5), Hex(0x8e98a8));
    const Bands wood{Hex(0x8a7460), Hex(0x6a5646)};
    for (int i = 0; i < 4; ++i) {
        const Point at{8 + static_cast<float>(i) * 22, i % 2 == 0 ? 14.0f : 46.0f};
        Building(cabins, at, {14, 12}, wood, 2);
        // The snow covers the upper 5 of the roof's 12 rows, so it has to follow the Building call
        // that draws the roof.
        Fill(cabins, Shape::Box(at, at + Point{14, 5}), Hex(0xd0d8e2));
    }
    return cabins;
}

// 5: a city of blocks between streets, with towers, parks, plazas and a stadium.

constexpr float Street = 3;  // half a street's width, on each of a block's sides

Paint PavementBase() {
    return Field(8, {Hex(0x6e7078), Hex(0x6a6c74), Hex(0x666870)}, 19, 0.2f, 0.5f);
}

SpriteRecipe CityTile(int variant) {
    SpriteRecipe tile = Tile(VariantName(5, variant), Paint::Solid(Hex(0x44474f)));
    // Only 3 pixels of road are left round the block, and the neighbouring tile supplies the other
    // 3, making a street 6 wide. The kerb ring is the 2 pixels between this box and the paving
    // inside it.
    Fill(tile, Shape::Box({Street, Street}, {Size - Street, Size - Street}, 1.5f), Hex(0x80838b));
    Fill(tile, Shape::Box({Street + 2, Street + 2}, {Size - Street - 2, Size - Street - 2}),
         PavementBase());
    // Lane marks sit on the tile's edges so that every neighbour carries them on.
    for (float along = 10; along < 56; along += 10) {
        Fill(tile, Shape::Box({along, -1}, {along + 4, 1}), Hex(0xb0a880), 0.7f);
        Fill(tile, Shape::Box({-1, along}, {1, along + 4}), Hex(0xb0a880), 0.7f);
    }
    // The usable lot runs from 7 to 57, which is 2 pixels in from the edge of the paving.
    const float low = Street + 4;
    const float high = Size - Street - 4;
    const std::uint32_t r = Reroll(variant);
    switch (Kind(variant)) {
        case 0:
            for (int lot = 0; lot < 4; ++lot) {
                // Lots start at 7 and 32. A house is at most about 21 pixels across with a shadow
                // of 3, so it ends near 31, just short of the next lot, and the second one near
                // 56, still on the lot.
                const Point at{low + static_cast<float>(lot % 2) * 25,
                               low + static_cast<float>(lot / 2) * 25};
                const Point size{18 + std::floor(4 * Scatter(lot, 191)),
                                 18 + std::floor(4 * Scatter(lot, 193))};
                Building(tile, at, size, RoofFor(lot, 195));
            }
            break;
        case 1:
            // The upper block spans 7 to 53 across and 7 to 29 down. The two below start at y 35,
            // which leaves a 6-pixel alley that takes the 3-pixel shadow.
            Building(tile, {low, low}, {high - low - 4, 22}, Roofs[1]);
            Building(tile, {low, low + 28}, {20, high - low - 32}, Roofs[3]);
            Building(tile, {low + 26, low + 28}, {18, 18}, Roofs[0]);
            break;
        case 2:
            Fill(tile, Shape::Box({low - 1, low - 1}, {high + 1, high + 1}), Hex(0x4a7a40));
            Fill(tile, Shape::Line({low, 32}, {high, 32}, 3), Hex(0x9a9282));
            Strew(tile, {{low + 4, low + 4}, {high - 4, high - 4}},
                  {9, 3, 2, Leaves, GrassShadow, 197 + r});
            break;
        case 3:
            Fill(tile, Shape::Box({low - 1, low - 1}, {high + 1, high + 1}), Hex(0x55585f));
            // Eight lines, from x 10 to 52, mark the bays in an upper and a lower row.
            for (float x = low + 3; x < high - 2; x += 6) {
                Fill(tile, Shape::Box({x, low + 2}, {x + 1, low + 12}), Hex(0x9a9ca2));
                Fill(tile, Shape::Box({x, high - 12}, {x + 1, high - 2}), Hex(0x9a9ca2));
            }
            for (int car = 0; car < 6; ++car) {
                // Cars snap to the bays: the first place is x 11, right after the line at 10, and
                // the others follow every 6 pixels. Even cars go in the upper row, odd ones in the
                // lower. Two cars of one row may draw the same bay, and then the later covers the
                // earlier, so six is the most that can show.
                const float x = low + 4 + 6 * std::floor(8 * Scatter(car, 199 + r));
                const float y = car % 2 == 0 ? low + 4 : high - 10;
                Fill(tile, Shape::Box({x, y}, {x + 4, y + 7}, 1), RoofFor(car, 201 + r)[0]);
            }
            break;
        default:
            break;
    }
    return tile;
}

/// A set piece that covers two blocks by two and the streets between them, leaving the
/// streets around it to the tiles beneath.
SpriteRecipe SuperBlock(const std::string& piece) {
    SpriteRecipe block = Piece(5, piece, 128, 128);
    // The kerb runs from 3 to 125, the same inset as on a city tile, and buries the streets that
    // cross at 64. The piece has to be laid with its corner on a tile's corner for the outer
    // streets to line up.
    Fill(block, Shape::Box({Street, Street}, {128 - Street, 128 - Street}, 1.5f), Hex(0x80838b));
    Fill(block, Shape::Box({Street + 2, Street + 2}, {128 - Street - 2, 128 - Street - 2}),
         PavementBase());
    return block;
}

SpriteRecipe Towers() {
    SpriteRecipe towers = SuperBlock("towers");
    Building(towers, {12, 12}, {56, 50}, {Hex(0x9096a0), Hex(0x70767e)}, 6);
    // The pad is centred on the first tower's roof: 12 plus half of 56 is 40, and 12 plus half of
    // 50 is 37. The bars are placed round the same point, so moving the tower means moving all of
    // them.
    Fill(towers, Shape::Disc({40, 37}, 14), Hex(0x5a5e66));
    Fill(towers, Shape::Disc({40, 37}, 11), Hex(0x686c74));
    Fill(towers, Shape::Box({35, 31}, {37, 43}), Hex(0xc0bca8));
    Fill(towers, Shape::Box({43, 31}, {45, 43}), Hex(0xc0bca8));
    Fill(towers, Shape::Box({37, 36}, {43, 38}), Hex(0xc0bca8));
    // Positions allow for the shadows. The first tower ends at x 68 and its shadow at 74, and this
    // one starts at 76.
    Building(towers, {76, 14}, {38, 30}, Roofs[3], 5);
    Building(towers, {76, 52}, {38, 20}, Roofs[0], 4);
    Building(towers, {12, 72}, {44, 42}, Roofs[2], 5);
    Building(towers, {66, 82}, {48, 32}, Roofs[1], 5);
    for (const Point vent : {Point{84, 20}, Point{96, 20}, Point{22, 80}, Point{74, 88}}) {
        Fill(towers, Shape::Box(vent, vent + Point{6, 6}), Hex(0x4a4e56));
    }
    return towers;
}

SpriteRecipe Park() {
    SpriteRecipe park = SuperBlock("park");
    Fill(park, Shape::Box({8, 8}, {120, 120}, 4),
         Field(12, {Hex(0x4e8040), Hex(0x487a3c), Hex(0x427236)}, 203, 0.3f, 0.6f));
    Fill(park, Shape::Line({8, 8}, {120, 120}, 4), Hex(0x9a9282));
    Fill(park, Shape::Line({120, 8}, {8, 120}, 4), Hex(0x9a9282));
    // The pond lies inside a paved round with the same outline, 5 pixels larger each way, where
    // the two diagonal paths meet. Trees come last and may shade paths and water.
    Fill(park, Blob({64, 64}, {20, 18}, 205), Hex(0x9a9282));
    Fill(park, Blob({64, 64}, {15, 13}, 205), Water(207));
    Strew(park, {{16, 16}, {112, 112}}, {30, 4, 3, Leaves, GrassShadow, 209});
    return park;
}

SpriteRecipe Stadium() {
    SpriteRecipe stadium = SuperBlock("stadium");
    Fill(stadium, Shape::Ellipse({66, 66}, {56, 50}), Hex(0x202228), 0.5f);
    Fill(stadium, Shape::Ellipse({64, 64}, {56, 50}),
         Paint::Radial({52, 52}, 70, {Hex(0xa4a8b0), Hex(0x8a8e96), Hex(0x70747c)}));
    Fill(stadium, Shape::Ellipse({64, 64}, {44, 38}), Hex(0x5a5e66));
    Fill(stadium, Shape::Box({34, 40}, {94, 88}, 4), Hex(0x4e7a44));
    Fill(stadium, Shape::Box({36, 42}, {92, 86}, 3),
         Paint::Stripes({36, 0}, {92, 0}, 4, {Hex(0x4e7e44), Hex(0x58884c)}));
    // The line and the circle share the centre 64, 64, which is the middle of the pitch from 36 to
    // 92 and from 42 to 86.
    Fill(stadium, Shape::Line({64, 42}, {64, 86}, 1), Hex(0xb8bcb0), 0.8f);
    Fill(stadium, Shape::Ellipse({64, 64}, {6, 6}, 0.8f), Hex(0xb8bcb0), 0.8f);
    return stadium;
}

SpriteRecipe Plaza() {
    SpriteRecipe plaza = SuperBlock("plaza");
    Fill(plaza, Shape::Box({10, 10}, {118, 118}),
         Paint::Stripes({0, 0}, {0, 128}, 16, {Hex(0x8a8478), Hex(0x7e786e)}));
    Fill(plaza, Shape::Disc({64, 64}, 22), Hex(0x9a968c));
    Fill(plaza, Shape::Disc({64, 64}, 17), Water(211));
    Fill(plaza, Shape::Disc({64, 64}, 4), Hex(0xb0aca0));
    for (const Point at : {Point{12, 12}, Point{86, 12}, Point{12, 86}, Point{86, 86}}) {
        // The roof is chosen by the sum of the corner's coordinates: 24, 98, 98 and 172. The top
        // right and bottom left buildings therefore always match.
        Building(plaza, at, {30, 30}, RoofFor(static_cast<int>(at.x + at.y), 213), 4);
    }
    return plaza;
}

/// A canal as wide as a block, walled in stone, with a bridge wherever a street crosses:
/// laid on a column of blocks, its bridges meet the streets between the tiles.
SpriteRecipe Canal() {
    SpriteRecipe canal = Piece(5, "canal_run0", 64, 256);
    Fill(canal, Shape::Box({Street, 0}, {64 - Street, 256}), Hex(0x80838b));
    Fill(canal, Shape::Box({Street + 2, 0}, {62 - Street, 256}), Hex(0x5a5850));
    Fill(canal, Shape::Box({Street + 4, 0}, {60 - Street, 256}), Water(215));
    // A dark strip along the left wall, fading out over 8 pixels from x 7 to 15, reads as the
    // wall's shadow on the water.
    Fill(canal, Shape::Box({Street + 4, 0}, {60 - Street, 256}),
         Paint::Linear({Street + 4, 0}, {Street + 12, 0}, {Hex(0x1a2a40), Clear}), 0.5f);
    // Bridges fall at 0, 64, 128, 192 and 256. The first and last are cut in half by the canvas's
    // edges, so that stacked runs complete each other. The deck spans 3 pixels above and below
    // each line, the full width of a street.
    for (float y = 0; y <= 256; y += 64) {
        Fill(canal, Shape::Box({0, y - Street - 2}, {64, y + Street + 2}), Hex(0x1e2026), 0.4f);
        Fill(canal, Shape::Box({0, y - Street - 1}, {64, y + Street}), Hex(0x5a5e66));
        Fill(canal, Shape::Box({0, y - Street}, {64, y + Street}), Hex(0x44474f));
        for (float along = 10; along < 56; along += 10) {
            Fill(canal, Shape::Box({along, y - 1}, {along + 4, y + 1}), Hex(0xb0a880), 0.7f);
        }
    }
    return canal;
}

// 6: dark volcanic rock with cooled lava flows, craters, vents and spires.

const Bands Basalt{Hex(0x6a5c5c), Hex(0x524646), Hex(0x3c3234), Hex(0x2a2224)};

Paint AshBase() {
    return Field(10, {Hex(0x463b3d), Hex(0x3e3436), Hex(0x362d2f), Hex(0x2e2628)}, 23, 0.35f, 0.7f);
}

/// Cooled lava: a dark crust with dull embers in its cracks.
Paint Crust(std::uint32_t seed) {
    // The colours climb to the ember tone and return to the dark one, so embers show only where
    // the noise passes its middle value. That draws thin winding veins instead of broad glowing
    // patches.
    return Field(8, {Hex(0x2a1e20), Hex(0x34221f), Hex(0x4a2a22), Hex(0x34221f), Hex(0x2a1e20)},
                 seed, 0.5f, 0.5f);
}

SpriteRecipe AshTile(int variant) {
    SpriteRecipe tile = Tile(VariantName(6, variant), AshBase());
    Flecks(tile, {{0, 0}, {64, 64}}, 8, Hex(0x54484a), 141);
    const std::uint32_t r = Reroll(variant);
    switch (Kind(variant)) {
        case 1:
            // With a reach of 28 a crack ends at most 26.6 from the centre, so it stays at least 5
            // pixels away from the tile's edges.
            Cracks(tile, {32, 32}, 28, 4, Hex(0x5a3026), 221);
            break;
        case 2:
            Patch(tile, AshBase(), 223 + r);
            StrewInside(tile, {4, 1.5f, 2, Basalt, Hex(0x140e10), 131 + r});
            break;
        case 3:
            Fill(tile, Blob({32, 32}, {20, 16}, 225 + r), Hex(0x4a4244), 0.4f);
            StrewInside(tile, {2, 2.5f, 1.5f, Basalt, Hex(0x140e10), 227 + r});
            break;
        default:
            break;
    }
    return tile;
}

SpriteRecipe LavaFlow(int seed) {
    SpriteRecipe flow = Piece(6, "lava_run" + std::to_string(seed), 128, 256);
    const auto path = Winding(64, 256, seed == 0 ? 28 : -24, seed == 0 ? -10 : 12);
    Along(flow, path, 34, Paint::Solid(Hex(0x241a1c)));
    // The dark edge is 34 wide and the crust 28, which leaves 3 pixels of cold rock on either
    // side. The dull glow and its brighter core follow the same path, moved 2 to the right.
    Along(flow, path, 28, Crust(231 + static_cast<std::uint32_t>(seed)));
    Along(flow, Shifted(path, 2), 6, Paint::Solid(Hex(0x6a3424)), 0.8f);
    Along(flow, Shifted(path, 2), 2, Paint::Solid(Hex(0x8a4a2e)), 0.7f);
    return flow;
}

SpriteRecipe AshCrater(int index) {
    SpriteRecipe crater = Piece(6, "crater" + std::to_string(index), 112, 96);
    const float r = index == 0 ? 36 : 26;
    Crater(crater, {56, 48}, r, {Hex(0x5a4c4c), Hex(0x463a3c), Hex(0x342a2c)},
           {Hex(0x1e1618), Hex(0x2a1e20), Hex(0x3a2826)}, 233 + static_cast<std::uint32_t>(index));
    // The pool grows with the crater, 12.6 by 10.8 for the large one and 9.1 by 7.8 for the small,
    // and sits 4 down and right of its centre, on the pit's darkest side.
    Fill(crater, Blob({60, 52}, {r * 0.35f, r * 0.3f}, 235), Crust(237));
    return crater;
}

SpriteRecipe Spires() {
    SpriteRecipe spires = Piece(6, "spires", 128, 96);
    for (int i = 0; i < 6; ++i) {
        const Point at{20 + static_cast<float>(i) * 17, 30 + 40 * Scatter(i, 241)};
        const float r = 8 + 7 * Scatter(i, 243);
        // The cap below reads the same scatter value for its turn, so its edges stay parallel to
        // those of the base. If only one of the two changed, the spire would look twisted.
        Fill(spires, Shape::Regular(at, r, 6, 30 * Scatter(i, 245)),
             Paint::Linear(at - Point{r, r}, at + Point{r, r}, Basalt));
        Fill(spires, Shape::Regular(at - Point{1, 2}, r * 0.5f, 6, 30 * Scatter(i, 245)),
             Hex(0x7a6a68));
    }
    spires.outline = Hex(0x140e10);
    spires.shadow = SpriteRecipe::Shadow{{6, 6}, Hex(0x0a0608, 0.5f)};
    return spires;
}

SpriteRecipe AshField() {
    SpriteRecipe field = Piece(6, "ashfield", 144, 112);
    Fill(field, Blob({72, 56}, {68, 52}, 251, 0.3f),
         Field(12, {Hex(0x58504e), Hex(0x4e4646), Hex(0x463e3e)}, 253, 0.4f, 0.7f));
    Strew(field, {{24, 20}, {120, 92}}, {8, 2, 2, Basalt, Hex(0x140e10), 255});
    for (const Point vent : {Point{50, 44}, Point{96, 70}}) {
        Fill(field, Shape::Disc(vent, 5), Hex(0x1e1618));
        Fill(field, Shape::Disc(vent + Point{-3, -4}, 7), Hex(0x8a8282), 0.3f);
    }
    return field;
}

// 7: a fortress deck of steel plates, with hangars, landing pads, pipes and walls.

Paint SteelBase() {
    return Field(12, {Hex(0x6e7682), Hex(0x6a727e), Hex(0x666e7a)}, 31, 0.2f, 0.5f);
}

const Colour SeamLight = Hex(0x8a929e);
const Colour SeamDark = Hex(0x444a54);

/// A steel plate with a lit top-left seam, a dark bottom-right one and a rivet per corner.
void Plate(SpriteRecipe& recipe, Point at, Point size) {
    // The lit seams are drawn before the dark ones, so the dark ones win the corner pixels that
    // both touch, at the top right and bottom left.
    Fill(recipe, Shape::Box(at, at + Point{size.x, 1}), SeamLight);
    Fill(recipe, Shape::Box(at, at + Point{1, size.y}), SeamLight);
    Fill(recipe, Shape::Box(at + Point{0, size.y - 1}, at + size), SeamDark);
    Fill(recipe, Shape::Box(at + Point{size.x - 1, 0}, at + size), SeamDark);
    for (const Point rivet :
         {Point{3, 3}, Point{size.x - 4, 3}, Point{3, size.y - 4}, Point{size.x - 4, size.y - 4}}) {
        Fill(recipe, Shape::Box(at + rivet, at + rivet + Point{1, 1}), Hex(0x9aa2ae));
    }
}

SpriteRecipe SteelTile(int variant) {
    SpriteRecipe tile = Tile(VariantName(7, variant), SteelBase());
    for (int plate = 0; plate < 4; ++plate) {
        // The four plates reach the tile's edges in every variant, so the dark seam of one tile
        // lies against the light seam of the next just as it does between plates inside the tile.
        Plate(tile, {static_cast<float>(plate % 2) * 32, static_cast<float>(plate / 2) * 32},
              {32, 32});
    }
    // A rerolled hatch or run of pipes sits elsewhere on the tile.
    const float shift = Reroll(variant) > 0 ? 14 : 0;
    switch (Kind(variant)) {
        case 1:
            Fill(tile, Shape::Box({20, 20}, {44, 44}, 2), Hex(0x50565f));
            Fill(tile, Shape::Box({22, 22}, {42, 42}),
                 Paint::Stripes({22, 22}, {22, 42}, 5, {Hex(0x3a3f47), Hex(0x5a616b)}));
            break;
        case 2:
            // The first hatch is centred at 32, 32 and the second at 18, 46. With a radius of 12
            // the moved one spans 6 to 30 across and 34 to 58 down, so it stays off the tile's
            // edges.
            Fill(tile, Shape::Disc({32 - shift, 32 + shift}, 12), Hex(0x4a5058));
            Fill(tile, Shape::Disc({32 - shift, 32 + shift}, 10),
                 Paint::Radial({29 - shift, 29 + shift}, 14,
                               {Hex(0x848c98), Hex(0x6a727e), Hex(0x555c66)}));
            Fill(tile, Shape::Line({25 - shift, 32 + shift}, {39 - shift, 32 + shift}, 2),
                 Hex(0x4a5058));
            break;
        case 3:
            // Doubling the shift moves things by 28, so the pipes and the junction box trade
            // halves: the pipes go from y 14 and 22 to 42 and 50, while the box goes from 12, 40
            // up to 40, 12. Moving one without the other would put them on top of each other.
            for (const float y : {14 + shift * 2, 22 + shift * 2}) {
                Fill(tile, Shape::Line({10, y}, {54, y}, 5), Hex(0x3e444c));
                // The lit pipe is one pixel thinner than the dark line under it and half a pixel
                // higher, which leaves a one-pixel shadow along the lower side.
                Fill(tile, Shape::Line({10, y - 0.5f}, {54, y - 0.5f}, 4),
                     Paint::Linear({0, y - 2}, {0, y + 2},
                                   {Hex(0x8a929c), Hex(0x646c76), Hex(0x4e545e)}));
            }
            Fill(tile,
                 Shape::Box({12 + shift * 2, 40 - shift * 2}, {26 + shift * 2, 50 - shift * 2}),
                 Hex(0x4e545e));
            Fill(tile,
                 Shape::Box({14 + shift * 2, 42 - shift * 2}, {16 + shift * 2, 44 - shift * 2}),
                 Hex(0x7ab07a));
            break;
        default:
            break;
    }
    return tile;
}

SpriteRecipe Hangar() {
    SpriteRecipe hangar = Piece(7, "hangar", 160, 128);
    Fill(hangar, Shape::Box({4, 96}, {156, 124}), Hex(0x3a3f47));
    Fill(hangar, Shape::Box({20, 100}, {140, 124}),
         Paint::Stripes({20, 0}, {140, 0}, 12, {Hex(0x8a8248), Hex(0x3a3f47)}));
    Fill(hangar, Shape::Box({8, 8}, {152, 100}, 4), Hex(0x40464e));
    Fill(hangar, Shape::Box({8, 8}, {152, 98}, 4),
         Paint::Stripes({0, 8}, {0, 98}, 9, {Hex(0x8a929c), Hex(0x76808a), Hex(0x646c76)}));
    Fill(hangar, Shape::Box({70, 8}, {90, 98}), Hex(0x5a616b));
    // The doorway overlaps the roof's front edge, so it must be drawn after both the roof and its
    // ridge.
    Fill(hangar, Shape::Box({36, 90}, {124, 100}), Hex(0x2e3238));
    for (float x = 14; x < 150; x += 20)
        Fill(hangar, Shape::Box({x, 12}, {x + 2, 14}), Hex(0x8ad08a));
    hangar.outline = Hex(0x24282e);
    hangar.shadow = SpriteRecipe::Shadow{{6, 6}, Hex(0x101216, 0.5f)};
    return hangar;
}

SpriteRecipe Pad() {
    SpriteRecipe pad = Piece(7, "pad", 128, 128);
    Fill(pad, Shape::Regular({64, 64}, 62, 8, 22.5f), Hex(0x3e444c));
    Fill(pad, Shape::Regular({64, 64}, 58, 8, 22.5f),
         Field(10, {Hex(0x5a616a), Hex(0x565d66), Hex(0x525962)}, 261, 0.2f, 0.5f));
    Fill(pad, Shape::Ellipse({64, 64}, {44, 44}, 0.9f), Hex(0xa89a5a), 0.8f);
    Fill(pad, Shape::Box({48, 44}, {54, 84}), Hex(0xb0b4b8), 0.8f);
    Fill(pad, Shape::Box({74, 44}, {80, 84}), Hex(0xb0b4b8), 0.8f);
    Fill(pad, Shape::Box({54, 61}, {74, 67}), Hex(0xb0b4b8), 0.8f);
    for (int i = 0; i < 8; ++i) {
        // Polar takes degrees, so steps of 45 place the eight lights evenly round the pad.
        const Point at = Point::Polar({64, 64}, 54, 45.0f * static_cast<float>(i));
        Fill(pad, Shape::Disc(at, 2), Hex(0xd8e0b0));
    }
    return pad;
}

SpriteRecipe Pipes() {
    SpriteRecipe pipes = Piece(7, "pipes_run0", 64, 256);
    for (const float x : {18.0f, 44.0f}) {
        // The shadow is only 2 pixels wider on the right and runs the full height, with no offset
        // at the top or bottom, so that stacked pieces join without a notch.
        Fill(pipes, Shape::Box({x - 9, 0}, {x + 11, 256}), Hex(0x2e3238), 0.5f);
        Fill(pipes, Shape::Box({x - 9, 0}, {x + 9, 256}),
             Paint::Linear(
                 {x - 9, 0}, {x + 9, 0},
                 {Hex(0x6a727c), Hex(0x949ca6), Hex(0x7a828c), Hex(0x5a626c), Hex(0x444a54)}));
        // Collars sit at 20, 84, 148 and 212. The next would be at 276, which is 20 on the piece
        // below, so the spacing carries on across the join.
        for (float y = 20; y < 256; y += 64) {
            Fill(pipes, Shape::Box({x - 11, y}, {x + 11, y + 6}),
                 Paint::Linear({x - 11, 0}, {x + 11, 0},
                               {Hex(0x8a929c), Hex(0x646c76), Hex(0x4a505a)}));
        }
    }
    return pipes;
}

SpriteRecipe Wall(int ground, Bands stone) {
    SpriteRecipe wall = Piece(ground, "wall", 448, 40);
    Fill(wall, Shape::Box({0, 8}, {448, 36}), Hex(0x22262c), 0.5f);
    // The stone is passed on without being moved, because its last and first colours are still
    // needed below. It must hold at least one colour.
    Fill(wall, Shape::Box({0, 4}, {448, 32}), Paint::Linear({0, 4}, {0, 32}, stone));
    // Sixteen blocks at 28 pixels fill the 448 exactly. The last ends at 442, and the 6 pixels
    // after it plus the 6 before the next piece's first block make the usual gap of 12.
    for (float x = 6; x < 448; x += 28) {
        Fill(wall, Shape::Box({x, 6}, {x + 16, 14}), stone.back());
        Fill(wall, Shape::Box({x + 6, 20}, {x + 10, 24}), Hex(0x8ad08a), 0.7f);
    }
    Fill(wall, Shape::Box({0, 4}, {448, 5}), stone.front().Lit(0.2f));
    return wall;
}

SpriteRecipe Hazard() {
    SpriteRecipe hazard = Piece(7, "hazard", 448, 20);
    Fill(hazard, Shape::Box({0, 2}, {448, 18}), Hex(0x2a2e34));
    Fill(hazard, Shape::Box({0, 4}, {448, 16}),
         Paint::Stripes({0, 0}, {16, 16}, 1, {Hex(0xa89440), Hex(0x2e3136)}));
    return hazard;
}

// 8: an alien world of purple flesh wired with circuits, with chips, nodes and pits.

const Bands Pods{Hex(0xb4c878), Hex(0x8aa84e), Hex(0x5e7e38), Hex(0x3a5428)};
const Colour Trace = Hex(0x2e7066);
const Colour TraceLit = Hex(0x4a9a84);

Paint FleshBase() {
    return Field(10, {Hex(0x4a2462), Hex(0x45215c), Hex(0x411e57), Hex(0x3c1b51)}, 37, 0.3f, 0.7f);
}

/// A right-angled circuit trace through `points`, with a node at its end.
void Circuit(SpriteRecipe& recipe, std::initializer_list<Point> points, float width = 2) {
    // At least one point is needed, because the node is placed on the last one. A single point
    // draws the node without any trace.
    const std::vector<Point> path(points);
    for (std::size_t i = 1; i < path.size(); ++i) {
        Fill(recipe, Shape::Line(path[i - 1] + Point{1, 1}, path[i] + Point{1, 1}, width),
             Hex(0x1e0c2a), 0.6f);
        Fill(recipe, Shape::Line(path[i - 1], path[i], width), Trace);
    }
    // The node grows with the trace: a width of 2 gives a radius of 3.5 with a core of 1, and 1.5
    // gives 3 with a core of 0.75. It comes after the segments to cover the end of the line.
    Fill(recipe, Shape::Disc(path.back(), width + 1.5f), TraceLit);
    Fill(recipe, Shape::Disc(path.back(), width * 0.5f), Hex(0xa8d070));
}

SpriteRecipe FleshTile(int variant) {
    SpriteRecipe tile = Tile(VariantName(8, variant), FleshBase());
    Flecks(tile, {{0, 0}, {64, 64}}, 8, Hex(0x6a3a80), 161);
    const std::uint32_t r = Reroll(variant);
    switch (Kind(variant)) {
        case 1:
            Circuit(tile, {{10, 20}, {30, 20}, {30, 44}, {48, 44}});
            Circuit(tile, {{14, 50}, {22, 50}, {22, 38}});
            break;
        case 2:
            Patch(tile, FleshBase(), 263 + r);
            StrewInside(tile, {3, 2.5f, 1.5f, Pods, Hex(0x12061e), 151 + r});
            break;
        case 3: {
            // A pit off the tile's centre, drawn again in the opposite corner, so pits do not
            // line up on the grid.
            const bool again = r > 0;
            // The second place is the first turned half round the tile's centre: 24, 38 becomes 64
            // - 24, 64 - 38, which is 40, 26. The circuits below are turned the same way, point by
            // point, so a change to one needs its mirror in the other.
            const Point pit = again ? Point{40, 26} : Point{24, 38};
            Fill(tile, Blob(pit, {10, 9}, 265 + r), Hex(0x5a2e72));
            Fill(tile, Blob(pit + Point{1, 1}, {6, 5}, 265 + r), Hex(0x1e0c2a));
            if (again) {
                Circuit(tile, {{20, 52}, {20, 40}, {28, 36}}, 1.5f);
            } else {
                Circuit(tile, {{44, 12}, {44, 24}, {36, 28}}, 1.5f);
            }
            break;
        }
        default:
            break;
    }
    return tile;
}

SpriteRecipe Trunk() {
    SpriteRecipe trunk = Piece(8, "trunk_run0", 96, 256);
    Fill(trunk, Shape::Box({14, 0}, {82, 256}), Hex(0x2c1440), 0.8f);
    for (int lane = 0; lane < 5; ++lane) {
        const float x = 22 + static_cast<float>(lane) * 13;
        Fill(trunk, Shape::Box({x, 0}, {x + 3, 256}), Trace);
        Fill(trunk, Shape::Box({x, 0}, {x + 1, 256}), TraceLit, 0.6f);
        for (int i = 0; i < 2; ++i) {
            // Lane and i combine into a different index for each of the ten nodes. Their heights
            // run from 20 to 220, so a node of radius 4 is never cut by the canvas's ends and
            // stacked trunks join cleanly.
            const float y = 20 + 200 * Scatter(lane * 2 + i, 271);
            Fill(trunk, Shape::Disc({x + 1.5f, y}, 4), TraceLit);
            Fill(trunk, Shape::Disc({x + 1.5f, y}, 1.5f), Hex(0xa8d070));
        }
    }
    return trunk;
}

SpriteRecipe Chip() {
    SpriteRecipe chip = Piece(8, "chip", 128, 128);
    for (int pin = 0; pin < 8; ++pin) {
        const float at = 26 + static_cast<float>(pin) * 11;
        // The pins are strips running right across the chip, and the body drawn afterwards covers
        // their middles, leaving stubs 16 pixels long on all four sides.
        Fill(chip, Shape::Box({at, 4}, {at + 4, 124}), Trace);
        Fill(chip, Shape::Box({4, at}, {124, at + 4}), Trace);
    }
    Building(chip, {20, 20}, {88, 88}, {Hex(0x5a3a6e), Hex(0x46285a), Hex(0x34204a)}, 5);
    Fill(chip, Shape::Box({40, 40}, {88, 88}, 6), Hex(0x2a1638));
    Fill(chip, Shape::Disc({64, 64}, 16),
         Paint::Radial({60, 60}, 20, {Hex(0xb4d478), Hex(0x7aa84a), Hex(0x4a6e32)}));
    Fill(chip, Shape::Disc({64, 64}, 8), Hex(0x2a1638));
    Fill(chip, Shape::Disc({62, 62}, 3), Hex(0xd4e8a0));
    return chip;
}

SpriteRecipe Hive() {
    SpriteRecipe hive = Piece(8, "hive", 128, 112);
    Fill(hive, Blob({64, 56}, {58, 48}, 281, 0.25f), Hex(0x5a2e72), 0.7f);
    for (int i = 0; i < 12; ++i) {
        const Point at{24 + 80 * Scatter(i, 283), 20 + 72 * Scatter(i, 285)};
        // Radii run from 6 to 12. With centres at most at 104, 92, the largest cell and its shadow
        // still end inside the 128 by 112 canvas.
        const float r = 6 + 6 * Scatter(i, 287);
        Fill(hive, Shape::Disc(at + Point{2, 2}, r), Hex(0x12061e), 0.6f);
        Fill(hive, Shape::Disc(at, r),
             Paint::Radial(at - Point{r * 0.4f, r * 0.4f}, r * 1.5f,
                           {Hex(0x8a5aa0), Hex(0x6a3a84), Hex(0x4a2464)}));
        Fill(hive, Shape::Disc(at + Point{1, 1}, r * 0.4f), Hex(0x1e0c2a));
    }
    Strew(hive, {{20, 16}, {108, 96}}, {6, 2, 1.5f, Pods, Hex(0x12061e), 289});
    return hive;
}

SpriteRecipe Pit() {
    SpriteRecipe pit = Piece(8, "pit", 96, 88);
    Crater(pit, {48, 44}, 30, {Hex(0x6a3a84), Hex(0x55286e), Hex(0x40205a)},
           {Hex(0x14081e), Hex(0x22102e), Hex(0x301840)}, 291);
    // The glow goes on after the bowl and sits 4 down and right of its centre, over the darkest
    // part of the pit.
    Fill(pit, Blob({52, 48}, {10, 8}, 293),
         Paint::Radial({50, 46}, 12, {Hex(0x9ac060), Hex(0x5a8a3a), Hex(0x2e4a24)}));
    return pit;
}

// The skies behind the grounds.

SpriteRecipe Space() {
    SpriteRecipe tile =
        Tile("game/background1", Field(32,
                                       {Hex(0x080a1a), Hex(0x0b0e22), Hex(0x0f122c), Hex(0x151638),
                                        Hex(0x1e1a48), Hex(0x2c205a)},
                                       43, 0.4f, 0.8f));
    // Many dim specks and a few bright ones suggest stars at different distances. As part of a
    // repeating tile they recur every 64 pixels, so a very bright or large one would show up as a
    // grid.
    Flecks(tile, {{0, 0}, {64, 64}}, 9, Hex(0x6a76a8), 171);
    Flecks(tile, {{0, 0}, {64, 64}}, 4, Hex(0xb8c4ec), 173);
    return tile;
}

SpriteRecipe Clouds() {
    SpriteRecipe tile =
        Tile("game/background2", Field(28,
                                       {Hex(0x4f7ccc), Hex(0x6a94dc), Hex(0xa9c0e8), Hex(0xcbd9f2),
                                        Hex(0xe4ecfa), Hex(0xf4f8ff), Hex(0xffffff)},
                                       47, 0.5f, 0.6f));
    // Three of the four bands are clear, so white wisps appear only where the noise reaches its
    // top band. They lie over the whole tile at a finer cell than the sky beneath.
    Fill(tile, Shape::Box({0, 0}, {Size, Size}),
         Field(10, {Clear, Clear, Clear, Hex(0xffffff)}, 53, 0, 0.5f), 0.6f);
    return tile;
}

}  // namespace

std::vector<SpriteRecipe> GroundSprites::Game() {
    std::vector<SpriteRecipe> sprites;
    // Every tile function takes just the variant number, which lets one loop call them all. Tiles
    // come out ground by ground in the order of this list, each with variants 0 to Variants - 1.
    for (SpriteRecipe (*tile)(int) :
         {GrassTile, SandTile, SeaTile, SnowTile, CityTile, AshTile, SteelTile, FleshTile}) {
        for (int variant = 0; variant < Variants; ++variant) sprites.push_back(tile(variant));
    }
    // Pieces are not found on their own: a new one reaches the result only if it is added to this
    // list, once for each index or seed it is drawn with. Its name has to differ from the others.
    const std::vector<SpriteRecipe> pieces{River(0),
                                           River(1),
                                           Lake(),
                                           Wood(0),
                                           Wood(1),
                                           Farm(0),
                                           Farm(1),
                                           Village(),
                                           Bridge(),
                                           Road(1, Hex(0x5e7a44), Hex(0x8a7e5e), Hex(0x9a8e6e)),
                                           Mesa(0),
                                           Mesa(1),
                                           Canyon(0),
                                           Canyon(1),
                                           Dunes(),
                                           Oasis(),
                                           Ruins(),
                                           SandCrater(),
                                           Road(2, Hex(0xa88c62), Hex(0x6a6258), Hex(0xa8a080)),
                                           BigIsland(),
                                           SmallIsland(),
                                           Reef(),
                                           Boat(),
                                           Coast(0),
                                           Coast(1),
                                           FrozenLake(),
                                           PineWood(0),
                                           PineWood(1),
                                           Crevasse(0),
                                           Crevasse(1),
                                           Ridge(),
                                           Cabins(),
                                           Towers(),
                                           Park(),
                                           Stadium(),
                                           Plaza(),
                                           Canal(),
                                           LavaFlow(0),
                                           LavaFlow(1),
                                           AshCrater(0),
                                           AshCrater(1),
                                           Spires(),
                                           AshField(),
                                           Hangar(),
                                           Pad(),
                                           Pipes(),
                                           Wall(7, {Hex(0x7a828e), Hex(0x646c78), Hex(0x4e5560)}),
                                           Hazard(),
                                           Trunk(),
                                           Chip(),
                                           Hive(),
                                           Pit(),
                                           Space(),
                                           Clouds()};
    // The pieces and both skies follow after all the tiles.
    sprites.insert(sprites.end(), pieces.begin(), pieces.end());
    return sprites;
}

}  // namespace tools
