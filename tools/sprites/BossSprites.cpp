// The bosses' art as recipes. A boss is drawn nose down from the same kinds of part as the
// enemies, at three to four times their size, so its parts carry seams (a one-pixel dark
// edge) to stay apart from the plates they lie on. Every boss has the same kind of core at
// its centre: an armoured socket round rings of light with a white-hot heart, in a colour
// that stands out from the boss's own livery, so the player knows at once where to aim.
// Weapon mounts sit where the bosses' weapons leave them, in pixels from the sprite's
// top-left corner (the sprite's centre is the boss's position): a laser emitter's lens, a
// wave muzzle's mouth and a plasma nozzle's tip are the very points the weapons appear at.
// Weapons are drawn in hot colours round a white centre and ringed dark (the wave beam by
// its own deep amber rim), so they read on pale snow and cloud and on dark lava and space
// alike. Each weapon has a colour of its own, and none is the cyan of the ship's shots: the
// laser red, the wave beam gold, the plasma violet, the ring laser green.
#include "BossSprites.h"

#include <string>
#include <utility>

#include "SpriteParts.h"

namespace tools {

namespace {

using Layer = SpriteRecipe::Layer;

const Colour White = Hex(0xffffff);

/// The colours of one boss. Every set runs light to dark; `core` runs from its white-hot
/// heart out to its deepest ring.
struct Livery {
    Bands hull;
    Bands armour;
    Bands metal;
    Bands core;
    Colour trim;
    Colour seam;
    Colour outline;
};

const Bands RedLens{Hex(0xffffff), Hex(0xffd0c8), Hex(0xff5a4a), Hex(0xc81a2a), Hex(0x6a0a18)};
const Bands CyanLens{Hex(0xffffff), Hex(0xd0ffff), Hex(0x5af0ff), Hex(0x1aa8d8), Hex(0x0a5a8a)};
/// The wave cannon's light, from its muzzles' coils to the beam and its charge-up.
const Bands WaveLight{Hex(0xffffff), Hex(0xfff6c0), Hex(0xffd84a), Hex(0xf0a020), Hex(0x8a4006)};
const Bands VioletLens{Hex(0xffffff), Hex(0xffd0ff), Hex(0xf070ff), Hex(0xa830e0), Hex(0x5a1490)};
const Bands HotFlame{Hex(0xffffff), Hex(0xfff0a0), Hex(0xffa040), Hex(0xe8503a)};
const Bands BlueFlame{Hex(0xffffff), Hex(0xc8f4ff), Hex(0x6ac8ff), Hex(0x3a6ae8)};

SpriteRecipe Boss(std::string name, int width, int height, const Livery& livery) {
    return {.name = std::move(name),
            .width = width,
            .height = height,
            .rim = 0.2f,
            .outline = livery.outline};
}

/// A plate with a seam round it, shaded from `light` to `dark`.
Layer Part(Shape shape, Point light, Point dark, const Bands& bands, Colour seam,
           bool mirror = true) {
    Layer layer = Plate(std::move(shape), light, dark, bands, mirror);
    layer.paint.dither = 0.5f;
    layer.edge = seam;
    return layer;
}

/// A plate with a seam whose shading runs across its own box, top left to bottom right.
Layer Panel(Point topLeft, Point bottomRight, float corner, const Bands& bands, Colour seam,
            bool mirror = true) {
    return Part(Shape::Box(topLeft, bottomRight, corner), topLeft, bottomRight, bands, seam,
                mirror);
}

/// A polygon plate with a seam, shaded from `light` to `dark`.
Layer Slab(std::vector<Point> corners, Point light, Point dark, const Bands& bands, Colour seam,
           bool mirror = true) {
    return Part(Shape::Polygon(std::move(corners)), light, dark, bands, seam, mirror);
}

/// Something that glows with light of its own: no seam, brightest at `centre`.
Layer Glow(Shape shape, Point centre, float radius, const Bands& bands, bool mirror = false,
           float opacity = 1) {
    return {std::move(shape), Paint::Radial(centre, radius, bands), mirror, opacity};
}

/// `shape` moved by `by`.
Shape Shifted(Shape shape, Point by) {
    for (Point& p : shape.points) p = p + by;
    return shape;
}

/// `part` standing proud of the plates beneath it, on which it casts a soft shadow down
/// the screen. Only for parts that lie wholly on the boss, so the shadow falls on it too.
void Raised(SpriteRecipe& s, Layer part) {
    Layer shadow = Fill(Shifted(part.shape, {0, 2}), Hex(0x000000), part.mirror);
    shadow.opacity = 0.35f;
    s.layers.push_back(std::move(shadow));
    s.layers.push_back(std::move(part));
}

/// The weak point: an armoured socket held by six clamps round rings of light that seem
/// to pulse outward from a white-hot heart, with a glint toward the light.
void Core(SpriteRecipe& s, Point c, float r, const Livery& l) {
    const Point corner{r + 6, r + 6};
    Raised(s, Part(Shape::Disc(c, r + 6), c - corner, c + corner, l.metal, l.seam, false));
    Layer clamp =
        Panel({c.x - 2.5f, c.y - r - 8}, {c.x + 2.5f, c.y - r - 2}, 1, l.armour, l.seam, false);
    Around(s, clamp, c, 6);
    s.layers.push_back(Fill(Shape::Disc(c, r + 2), l.seam));
    Paint rings = Paint::Radial(c, r + 1, {l.core[2], l.core[3], l.core[4], l.core[5]});
    rings.repeat = 3;
    s.layers.push_back({Shape::Disc(c, r + 1), rings});
    s.layers.push_back(Glow(Shape::Disc(c, r * 0.62f), c, r * 0.62f,
                            {l.core[0], l.core[0], l.core[1], l.core[2]}));
    s.layers.push_back(
        Fill(Shape::Ellipse(c - Point{r * 0.3f, r * 0.32f}, {r * 0.2f, r * 0.13f}), White));
}

/// A laser emitter whose lens is at `lens`: a housing reaching back up the hull, a red-hot
/// slot and lens, and a collar below the lens that the beam leaves from.
void LaserEmitter(SpriteRecipe& s, Point lens, float reach, const Livery& l, bool mirror = true) {
    s.layers.push_back(
        Panel({lens.x - 7, lens.y - reach}, {lens.x + 7, lens.y + 4}, 3, l.metal, l.seam, mirror));
    s.layers.push_back(
        Panel({lens.x - 4, lens.y + 2}, {lens.x + 4, lens.y + 7}, 1, l.metal, l.seam, mirror));
    s.layers.push_back(
        Fill(Shape::Box({lens.x - 2.5f, lens.y - reach + 5}, {lens.x + 2.5f, lens.y}),
             Hex(0x3a0a14), mirror));
    s.layers.push_back(
        Glow(Shape::Box({lens.x - 1.5f, lens.y - reach + 6}, {lens.x + 1.5f, lens.y}), lens, reach,
             {RedLens[2], RedLens[3], RedLens[4]}, mirror));
    s.layers.push_back(Fill(Shape::Disc(lens, 4), l.seam, mirror));
    s.layers.push_back(Glow(Shape::Disc(lens, 3), lens - Point{0.8f, 0.8f}, 3.5f, RedLens, mirror));
}

/// An engine nozzle at `nozzle` (its mouth up the screen) with its flame.
void Engine(SpriteRecipe& s, Point nozzle, float width, const Bands& flame, const Livery& l,
            bool mirror = true) {
    s.layers.push_back(Flame(nozzle, {width * 0.42f, width * 0.9f}, flame, mirror));
    s.layers.push_back(Panel({nozzle.x - width / 2, nozzle.y}, {nozzle.x + width / 2, nozzle.y + 6},
                             1, l.metal, l.seam, mirror));
}

/// Dark slots side by side, the first with its top-left corner at `at`, `step` apart.
void Vents(SpriteRecipe& s, Point at, Point size, Point step, int count, Colour colour,
           bool mirror = true) {
    for (int i = 0; i < count; ++i) {
        const Point p = at + step * static_cast<float>(i);
        s.layers.push_back(Fill(Shape::Box(p, p + size), colour, mirror));
    }
}

/// A wave cannon's muzzle whose mouth is at `mouth`: a heavy barrel reaching `reach` back
/// up the hull, banded by glowing gold coils, ending in a wide bell lit from inside.
void WaveMuzzle(SpriteRecipe& s, Point mouth, float reach, const Livery& l, bool mirror = true) {
    s.layers.push_back(Panel({mouth.x - 8, mouth.y - reach}, {mouth.x + 8, mouth.y - 4}, 3, l.metal,
                             l.seam, mirror));
    for (float y = mouth.y - reach + 6; y < mouth.y - 8; y += 6) {
        s.layers.push_back(Glow(Shape::Box({mouth.x - 8, y}, {mouth.x + 8, y + 2}), {mouth.x, y}, 8,
                                {WaveLight[1], WaveLight[2], WaveLight[3]}, mirror));
    }
    s.layers.push_back(Part(Shape::Polygon({{mouth.x - 8, mouth.y - 7},
                                            {mouth.x + 8, mouth.y - 7},
                                            {mouth.x + 10, mouth.y + 2},
                                            {mouth.x - 10, mouth.y + 2}}),
                            {mouth.x - 10, 0}, {mouth.x + 10, 0}, l.armour, l.seam, mirror));
    s.layers.push_back(Fill(Shape::Ellipse(mouth, {8, 3}), l.seam, mirror));
    s.layers.push_back(Glow(Shape::Ellipse(mouth, {6.5f, 2}), mouth, 7, WaveLight, mirror));
}

/// A plasma nozzle whose tip is at `tip`: a tapering cone with violet fire glowing through
/// its vents and from its mouth.
void PlasmaNozzle(SpriteRecipe& s, Point tip, float reach, const Livery& l, bool mirror = true) {
    s.layers.push_back(Part(Shape::Polygon({{tip.x - 8, tip.y - reach},
                                            {tip.x + 8, tip.y - reach},
                                            {tip.x + 6, tip.y - 1},
                                            {tip.x - 6, tip.y - 1}}),
                            {tip.x - 8, 0}, {tip.x + 8, 0}, l.metal, l.seam, mirror));
    for (float y = tip.y - reach + 4; y < tip.y - 6; y += 5) {
        s.layers.push_back(Glow(Shape::Box({tip.x - 4, y}, {tip.x + 4, y + 2}), {tip.x, y}, 5,
                                {VioletLens[1], VioletLens[2], VioletLens[3]}, mirror));
    }
    s.layers.push_back(Fill(Shape::Ellipse({tip.x, tip.y - 1}, {6, 2.5f}), l.seam, mirror));
    s.layers.push_back(Glow(Shape::Ellipse({tip.x, tip.y - 1}, {4.5f, 1.6f}), {tip.x, tip.y - 1}, 5,
                            VioletLens, mirror));
}

/// A side gun pod centred on `at`, where its gun's shots leave: an armoured drum with two
/// stubby barrels pointing down the screen and a sensor eye.
void GunPod(SpriteRecipe& s, Point at, const Livery& l, bool mirror = true) {
    for (const float dx : {-3.5f, 3.5f})
        s.layers.push_back(Barrel({at.x + dx, at.y}, {at.x + dx, at.y + 9}, 3, l.metal, mirror));
    s.layers.push_back(Part(Shape::Disc({at.x, at.y - 3}, 8), {at.x - 8, at.y - 11},
                            {at.x + 8, at.y + 5}, l.armour, l.seam, mirror));
    s.layers.push_back(Fill(Shape::Ellipse({at.x, at.y - 3}, {8, 8}, 0.72f), l.seam, mirror));
    s.layers.push_back(Lens({at.x, at.y - 3}, {3, 3}, RedLens, mirror));
}

/// A jointed leg from `hip` through `knee` to `foot`: an armoured thigh in `armour` over a
/// bare metal shin.
void Leg(SpriteRecipe& s, Point hip, Point knee, Point foot, float width, const Bands& armour,
         const Livery& l) {
    s.layers.push_back(Barrel(knee, foot, width * 0.7f, l.metal));
    s.layers.back().edge = l.seam;
    s.layers.push_back(Barrel(hip, knee, width, armour));
    s.layers.back().edge = l.seam;
    s.layers.push_back(Part(Shape::Disc(knee, width * 0.6f), knee - Point{width, width},
                            knee + Point{width, width}, l.metal, l.seam));
}

/// Boss 1, the crimson gunship: a dart-shaped hull on broad swept wings, a laser emitter
/// on each wing's root level with the core and one on each wing's tip a unit further back.
SpriteRecipe CrimsonGunship() {
    const Livery l{
        .hull = {Hex(0xff8a7a), Hex(0xf04a50), Hex(0xc82a3a), Hex(0x901c2e), Hex(0x5e1020)},
        .armour = {Hex(0xc4c8d6), Hex(0x9498ac), Hex(0x6a6e84), Hex(0x484c60), Hex(0x2e3040)},
        .metal = {Hex(0x8c90a4), Hex(0x646880), Hex(0x44485c), Hex(0x2c2e3e)},
        .core = {Hex(0xffffff), Hex(0xfffbe0), Hex(0xffe070), Hex(0xffb020), Hex(0xf07010),
                 Hex(0xa83a08)},
        .trim = Hex(0xffd060),
        .seam = Hex(0x200810),
        .outline = Hex(0x12060c)};
    SpriteRecipe s = Boss("game/boss1", 144, 96, l);
    Engine(s, {62, 17}, 10, HotFlame, l);
    s.layers.push_back(
        Slab({{54, 22}, {30, 10}, {10, 6}, {4, 12}, {5, 26}, {24, 42}, {36, 58}, {52, 70}}, {8, 8},
             {50, 66}, l.hull, l.seam));
    s.layers.push_back(Slab({{52, 30}, {30, 18}, {26, 24}, {30, 34}, {52, 46}}, {26, 18}, {52, 46},
                            l.hull, l.seam));
    s.layers.push_back(Slab({{9, 26}, {24, 40}, {36, 56}, {30, 58}, {18, 48}, {6, 34}}, {8, 28},
                            {30, 56}, l.armour, l.seam));
    s.layers.push_back(Fill(Shape::Line({10, 12}, {46, 20}, 1.5f), l.trim, true));
    Vents(s, {12, 30}, {1.5f, 5}, {3, 3}, 3, l.seam);
    LaserEmitter(s, {20, 16}, 14, l);
    LaserEmitter(s, {42, 48}, 20, l);
    s.layers.push_back(
        Hull({{72, 94}, {64, 88}, {56, 74}, {51, 56}, {50, 32}, {54, 18}, {62, 12}, {72, 11}}, 72,
             50, l.hull));
    s.layers.back().edge = l.seam;
    s.layers.push_back(Slab({{72, 88}, {65, 80}, {60, 66}, {59, 34}, {63, 20}, {72, 17}}, {60, 17},
                            {72, 88}, l.armour, l.seam));
    s.layers.push_back(Lens({72, 24}, {4, 5}, CyanLens));
    s.layers.push_back(Fill(Shape::Box({62, 70}, {82, 71}), l.seam));
    s.layers.push_back(Fill(Shape::Box({62, 74}, {82, 75}), l.seam));
    s.layers.push_back(Lens({72, 82}, {3, 4}, RedLens));
    Core(s, {72, 48}, 12, l);
    Dots(s, {{8, 12}, {54, 24}, {54, 64}}, l.trim);
    return s;
}

/// Boss 2, the teal battlecruiser: a long heavy hull whose bow splits into the two wave
/// cannon barrels, broad sponsons either side and a bank of four engines at the stern.
SpriteRecipe TealBattlecruiser() {
    const Livery l{
        .hull = {Hex(0x8af0e0), Hex(0x3ac8b8), Hex(0x1e9a94), Hex(0x146c70), Hex(0x0c4450)},
        .armour = {Hex(0xc8d0dc), Hex(0x98a2b4), Hex(0x6c768c), Hex(0x4a5266), Hex(0x2e3444)},
        .metal = {Hex(0x8890a4), Hex(0x606880), Hex(0x42485c), Hex(0x2a2e3e)},
        .core = {Hex(0xffffff), Hex(0xfff4e0), Hex(0xffc070), Hex(0xff8a30), Hex(0xf05a18),
                 Hex(0xa02a0a)},
        .trim = Hex(0xfff0a0),
        .seam = Hex(0x061a22),
        .outline = Hex(0x040e14)};
    SpriteRecipe s = Boss("game/boss2", 160, 112, l);
    Engine(s, {52, 18}, 10, BlueFlame, l);
    Engine(s, {68, 17}, 10, BlueFlame, l);
    s.layers.push_back(Slab({{32, 28}, {8, 36}, {3, 44}, {3, 62}, {10, 70}, {36, 72}}, {4, 36},
                            {34, 72}, l.hull, l.seam));
    s.layers.push_back(Panel({5, 46}, {24, 62}, 2, l.armour, l.seam));
    s.layers.push_back(Barrel({14, 54}, {14, 70}, 3, l.metal));
    s.layers.push_back(Lens({14, 54}, {5, 5}, l.metal));
    WaveMuzzle(s, {56, 106}, 50, l);
    s.layers.push_back(
        Hull({{80, 86}, {68, 84}, {60, 76}, {44, 68}, {28, 50}, {28, 30}, {40, 22}, {80, 20}}, 80,
             28, l.hull));
    s.layers.back().edge = l.seam;
    s.layers.push_back(Slab({{80, 34}, {50, 34}, {44, 28}, {50, 24}, {80, 24}}, {44, 24}, {80, 34},
                            l.armour, l.seam));
    Vents(s, {54, 28}, {2, 2}, {5, 0}, 5, Hex(0x9af8ff));
    s.layers.push_back(Slab({{80, 82}, {70, 80}, {64, 70}, {62, 44}, {70, 38}, {80, 38}}, {62, 38},
                            {80, 82}, l.armour, l.seam));
    s.layers.push_back(Barrel({76, 88}, {76, 100}, 3, l.metal));
    s.layers.push_back(Lens({80, 88}, {8, 6}, l.armour));
    s.layers.push_back(Fill(Shape::Ellipse({80, 88}, {8, 6}, 0.72f), l.seam));
    Vents(s, {46, 38}, {2, 8}, {4, 0}, 3, l.seam);
    s.layers.push_back(Fill(Shape::Line({32, 60}, {46, 70}, 1.5f), l.trim, true));
    Core(s, {80, 56}, 13, l);
    Dots(s, {{34, 32}, {34, 46}, {6, 40}, {66, 76}}, l.trim);
    return s;
}

/// Boss 3, the armoured walker: a crab's wide carapace on six jointed legs, its two claws
/// reaching forward with a gun pod held in each, and a ring of shield emitters round its
/// core.
SpriteRecipe CrabWalker() {
    const Livery l{
        .hull = {Hex(0xffc080), Hex(0xf08a40), Hex(0xc8601e), Hex(0x904012), Hex(0x5a260a)},
        .armour = {Hex(0xb8aca0), Hex(0x8c8074), Hex(0x645a50), Hex(0x443c36), Hex(0x2c2622)},
        .metal = {Hex(0x8a8890), Hex(0x605e68), Hex(0x42404a), Hex(0x2a2830)},
        .core = {Hex(0xffffff), Hex(0xe0ffff), Hex(0x8af4ff), Hex(0x38d0f0), Hex(0x1a90c8),
                 Hex(0x0a5080)},
        .trim = Hex(0x6af0ff),
        .seam = Hex(0x1e0e06),
        .outline = Hex(0x120804)};
    SpriteRecipe s = Boss("game/boss3", 176, 112, l);
    Leg(s, {50, 30}, {24, 10}, {6, 20}, 8, l.hull, l);
    Leg(s, {44, 48}, {14, 38}, {3, 56}, 8, l.hull, l);
    Leg(s, {48, 64}, {20, 68}, {10, 84}, 8, l.hull, l);
    for (const Point foot : {Point{6, 20}, Point{3, 56}, Point{10, 84}}) {
        s.layers.push_back(
            Part(Shape::Polygon({foot + Point{-3, -2}, foot + Point{3, -2}, foot + Point{0, 6}}),
                 foot, foot + Point{3, 6}, l.hull, l.seam));
    }
    s.layers.push_back(Barrel({60, 74}, {36, 84}, 9, l.metal));
    s.layers.back().edge = l.seam;
    s.layers.push_back(Slab({{18, 92}, {24, 94}, {27, 104}, {22, 111}, {13, 104}, {13, 96}},
                            {13, 92}, {27, 110}, l.hull, l.seam));
    s.layers.push_back(Slab({{46, 92}, {40, 94}, {37, 104}, {42, 111}, {51, 104}, {51, 96}},
                            {37, 92}, {51, 110}, l.hull, l.seam));
    s.layers.push_back(Slab({{20, 80}, {44, 78}, {50, 86}, {46, 98}, {18, 98}, {14, 88}}, {14, 78},
                            {50, 98}, l.hull, l.seam));
    s.layers.push_back(
        Slab({{24, 84}, {40, 83}, {43, 88}, {24, 88}}, {24, 83}, {43, 88}, l.armour, l.seam));
    GunPod(s, {32, 98}, l);
    s.layers.push_back(Slab(
        {{88, 92}, {70, 90}, {52, 82}, {40, 68}, {35, 52}, {39, 36}, {50, 24}, {66, 16}, {88, 13}},
        {40, 16}, {88, 92}, l.hull, l.seam));
    s.layers.push_back(Slab(
        {{88, 86}, {72, 84}, {56, 77}, {45, 65}, {41, 52}, {44, 39}, {54, 28}, {68, 21}, {88, 18}},
        {44, 18}, {100, 96}, {l.hull[0], l.hull[1], l.hull[1], l.hull[2]}, l.seam));
    s.layers.push_back(
        Slab({{62, 80}, {50, 72}, {44, 54}, {48, 38}, {60, 28}, {64, 40}, {58, 56}, {66, 74}},
             {44, 28}, {66, 80}, l.armour, l.seam));
    s.layers.push_back(
        Slab({{88, 30}, {72, 30}, {76, 20}, {88, 18}}, {72, 18}, {88, 30}, l.armour, l.seam));
    s.layers.push_back(
        Slab({{88, 90}, {76, 88}, {70, 80}, {88, 80}}, {70, 80}, {88, 90}, l.armour, l.seam));
    for (const float x : {78.0f, 98.0f}) {
        s.layers.push_back(Barrel({x, 86}, {x, 94}, 3, l.metal, false));
        s.layers.push_back(Lens({x, 95}, {3, 3}, RedLens));
    }
    Vents(s, {50, 46}, {5, 1.5f}, {0, 4}, 3, l.seam);
    Core(s, {88, 56}, 12, l);
    Layer node = Glow(Shape::Disc({88, 31}, 2.5f), {87, 30}, 3, CyanLens);
    Around(s, Fill(Shape::Disc({88, 31}, 3.5f), l.seam), {88, 56}, 8);
    Around(s, node, {88, 56}, 8);
    return s;
}

/// Boss 4, the violet plasma carrier: a broad flat deck between two glowing plasma tanks,
/// its bow ending in the two plasma nozzles.
SpriteRecipe VioletCarrier() {
    const Livery l{
        .hull = {Hex(0xd8a8ff), Hex(0xa870f0), Hex(0x7a48d0), Hex(0x54309e), Hex(0x341c6a)},
        .armour = {Hex(0xb8b4cc), Hex(0x8a86a4), Hex(0x625e80), Hex(0x423e5c), Hex(0x2a263e)},
        .metal = {Hex(0x86829c), Hex(0x5e5a78), Hex(0x403c58), Hex(0x28243a)},
        .core = {Hex(0xffffff), Hex(0xf4ffd8), Hex(0xd8ff70), Hex(0x9af030), Hex(0x5ac018),
                 Hex(0x2a7a10)},
        .trim = Hex(0xff9af0),
        .seam = Hex(0x140a22),
        .outline = Hex(0x0c0616)};
    SpriteRecipe s = Boss("game/boss4", 160, 128, l);
    Engine(s, {44, 20}, 10, HotFlame, l);
    Engine(s, {62, 18}, 10, HotFlame, l);
    s.layers.push_back(Slab({{80, 112},
                             {64, 112},
                             {48, 98},
                             {26, 88},
                             {8, 74},
                             {3, 54},
                             {8, 34},
                             {28, 22},
                             {52, 18},
                             {80, 17}},
                            {6, 20}, {70, 110}, l.hull, l.seam));
    s.layers.push_back(Slab({{8, 74}, {26, 88}, {48, 98}, {46, 104}, {22, 94}, {4, 80}}, {4, 74},
                            {46, 104}, l.armour, l.seam));
    s.layers.push_back(
        Part(Shape::Ellipse({24, 52}, {13, 18}), {12, 36}, {36, 70}, l.armour, l.seam));
    s.layers.push_back(Glow(Shape::Ellipse({24, 52}, {9, 14}), {21, 46}, 16, VioletLens, true));
    s.layers.push_back(Fill(Shape::Box({14, 51}, {34, 53}), l.seam, true));
    PlasmaNozzle(s, {60, 125}, 22, l);
    s.layers.push_back(Slab({{80, 108}, {66, 106}, {60, 90}, {60, 28}, {66, 22}, {80, 22}},
                            {60, 22}, {80, 108}, l.armour, l.seam));
    Vents(s, {64, 30}, {16, 1}, {0, 5}, 3, l.seam);
    s.layers.push_back(Fill(Shape::Line({44, 24}, {44, 84}, 1.5f), l.trim, true));
    s.layers.push_back(Fill(Shape::Line({8, 34}, {40, 24}, 1), l.seam, true));
    s.layers.push_back(Fill(Shape::Line({6, 72}, {40, 88}, 1), l.seam, true));
    Vents(s, {48, 30}, {2, 2}, {0, 8}, 7, Hex(0x9af8ff));
    for (const float y : {98.0f, 103.0f})
        s.layers.push_back(
            Fill(Shape::Polygon({{80, y}, {70, y - 5}, {70, y - 3}, {80, y + 2}}), l.trim, true));
    Core(s, {80, 64}, 14, l);
    Dots(s, {{10, 40}, {10, 64}, {30, 22}, {50, 92}}, l.trim);
    return s;
}

/// Boss 5, the golden twin-hull warship: two long hulls joined by a bridge that carries the
/// core between its two inner laser emitters; the outer emitters ride sponsons on the hulls.
SpriteRecipe GoldenTwinHull() {
    const Livery l{
        .hull = {Hex(0xfff4b0), Hex(0xffd460), Hex(0xe8a82a), Hex(0xb07416), Hex(0x704408)},
        .armour = {Hex(0x9aa6d0), Hex(0x6a78aa), Hex(0x4a5480), Hex(0x323a5a), Hex(0x20263e)},
        .metal = {Hex(0x8a90a8), Hex(0x626880), Hex(0x44485c), Hex(0x2c2e3e)},
        .core = {Hex(0xffffff), Hex(0xe8f4ff), Hex(0x9ad0ff), Hex(0x4a94ff), Hex(0x2a5ae0),
                 Hex(0x1a2a9a)},
        .trim = Hex(0xffffff),
        .seam = Hex(0x1e1206),
        .outline = Hex(0x140c04)};
    SpriteRecipe s = Boss("game/boss5", 160, 112, l);
    Engine(s, {37, 16}, 8, HotFlame, l);
    Engine(s, {47, 16}, 8, HotFlame, l);
    s.layers.push_back(
        Slab({{54, 34}, {80, 30}, {80, 84}, {54, 80}}, {54, 30}, {80, 84}, l.armour, l.seam));
    LaserEmitter(s, {28, 24}, 16, l);
    s.layers.push_back(Slab({{42, 110},
                             {33, 100},
                             {29, 70},
                             {29, 26},
                             {33, 18},
                             {42, 15},
                             {51, 18},
                             {55, 26},
                             {55, 70},
                             {51, 100}},
                            {30, 16}, {55, 100}, l.hull, l.seam));
    s.layers.push_back(Slab({{42, 96}, {37, 88}, {36, 64}, {42, 58}, {48, 64}, {47, 88}}, {36, 58},
                            {48, 96}, l.armour, l.seam));
    s.layers.push_back(Slab({{42, 50}, {36, 44}, {36, 28}, {42, 22}, {48, 28}, {48, 44}}, {36, 22},
                            {48, 50}, l.armour, l.seam));
    s.layers.push_back(Lens({42, 102}, {2.5f, 3.5f}, CyanLens, true));
    Vents(s, {39, 30}, {6, 1}, {0, 4}, 4, l.seam);
    s.layers.push_back(
        Slab({{80, 24}, {70, 26}, {66, 36}, {80, 38}}, {66, 24}, {80, 38}, l.hull, l.seam));
    Vents(s, {71, 30}, {2, 2}, {4, 0}, 3, Hex(0x9ae0ff));
    s.layers.push_back(
        Slab({{80, 92}, {70, 84}, {68, 76}, {80, 78}}, {68, 76}, {80, 92}, l.hull, l.seam));
    Core(s, {80, 56}, 9.5f, l);
    LaserEmitter(s, {62, 56}, 16, l);
    Dots(s, {{31, 60}, {31, 76}, {52, 60}}, l.trim);
    return s;
}

/// Boss 6, the insectoid hive: a honeycombed abdomen full of glowing brood, two pairs of
/// veined wings, six legs and a head with mandibles; a gun pod hangs at each side.
SpriteRecipe InsectHive() {
    const Livery l{
        .hull = {Hex(0xd8ff8a), Hex(0x9ee04a), Hex(0x68ac2a), Hex(0x427a1a), Hex(0x244a0e)},
        .armour = {Hex(0x8a7aa0), Hex(0x62527a), Hex(0x443858), Hex(0x2c243c), Hex(0x1a1426)},
        .metal = {Hex(0x6a6078), Hex(0x4a4058), Hex(0x30283c), Hex(0x1e1828)},
        .core = {Hex(0xffffff), Hex(0xffe0f8), Hex(0xff90e8), Hex(0xff48d0), Hex(0xc818a8),
                 Hex(0x7a0a6a)},
        .trim = Hex(0xfff060),
        .seam = Hex(0x0e1606),
        .outline = Hex(0x080e04)};
    SpriteRecipe s = Boss("game/boss6", 176, 120, l);
    const Bands wing{Hex(0xf0fff0), Hex(0xc8f0d8), Hex(0x98d0c0), Hex(0x6aa8a0)};
    Layer upper =
        Part(Shape::Polygon({{70, 40}, {44, 18}, {16, 8}, {6, 14}, {14, 28}, {40, 42}, {66, 50}}),
             {10, 10}, {66, 48}, wing, Hex(0x2a5a50));
    upper.opacity = 0.8f;
    s.layers.push_back(upper);
    Layer lower =
        Part(Shape::Polygon({{66, 56}, {36, 58}, {12, 68}, {12, 78}, {28, 80}, {52, 72}, {68, 64}}),
             {12, 66}, {66, 62}, wing, Hex(0x2a5a50));
    lower.opacity = 0.8f;
    s.layers.push_back(lower);
    s.layers.push_back(Fill(Shape::Line({66, 44}, {16, 14}, 1), Hex(0x4a8a7a), true));
    s.layers.push_back(Fill(Shape::Line({64, 60}, {16, 72}, 1), Hex(0x4a8a7a), true));
    Leg(s, {74, 56}, {50, 46}, {40, 34}, 5, l.metal, l);
    Leg(s, {72, 66}, {46, 82}, {36, 96}, 5, l.metal, l);
    Leg(s, {76, 74}, {60, 94}, {56, 108}, 5, l.metal, l);
    Layer abdomen =
        Part(Shape::Ellipse({88, 26}, {30, 23}), {62, 6}, {110, 46}, l.hull, l.seam, false);
    abdomen.paint =
        Paint::Stripes({0, 3}, {0, 49}, 4, {l.hull[1], l.hull[2], l.hull[2], l.hull[3]});
    s.layers.push_back(abdomen);
    for (const Point cell : {Point{78, 14}, Point{98, 14}, Point{68, 26}, Point{88, 26},
                             Point{108, 26}, Point{78, 38}, Point{98, 38}}) {
        s.layers.push_back(Part(Shape::Regular(cell, 6.5f, 6, 30), cell - Point{6, 6},
                                cell + Point{6, 6}, l.hull, l.seam, false));
        s.layers.push_back(Glow(Shape::Regular(cell, 3.5f, 6, 30), cell - Point{1, 1}, 4,
                                {Hex(0xffffc0), Hex(0xfff060), Hex(0xd8b020)}));
    }
    GunPod(s, {44, 84}, l);
    s.layers.push_back(
        Part(Shape::Ellipse({88, 60}, {26, 21}), {66, 42}, {110, 80}, l.hull, l.seam, false));
    s.layers.push_back(Slab({{66, 60}, {70, 48}, {78, 42}, {74, 54}, {74, 68}, {78, 76}, {70, 72}},
                            {66, 42}, {78, 76}, l.armour, l.seam));
    s.layers.push_back(Slab({{80, 96}, {72, 106}, {74, 116}, {80, 110}, {86, 100}}, {72, 96},
                            {86, 116}, l.armour, l.seam));
    s.layers.push_back(
        Part(Shape::Ellipse({88, 88}, {16, 12}), {74, 78}, {102, 100}, l.hull, l.seam, false));
    s.layers.push_back(Lens({79, 90}, {5, 4}, RedLens, true));
    Core(s, {88, 60}, 12, l);
    return s;
}

/// Boss 7, the steel fortress wing: a wide flying wing carrying a keep and two domed
/// bastions, hazard-striped along its leading edge, with gun pods on that edge under each
/// bastion and near each tip.
SpriteRecipe FortressWing() {
    const Livery l{
        .hull = {Hex(0xe4eaf2), Hex(0xb4bece), Hex(0x8894a8), Hex(0x606c84), Hex(0x3e465c)},
        .armour = {Hex(0x9aa4b8), Hex(0x727c94), Hex(0x525a72), Hex(0x383e54), Hex(0x24283a)},
        .metal = {Hex(0x7e8496), Hex(0x5a6072), Hex(0x3e4254), Hex(0x282a38)},
        .core = {Hex(0xffffff), Hex(0xffe8d0), Hex(0xff9a60), Hex(0xff5a30), Hex(0xd82a1a),
                 Hex(0x8a1010)},
        .trim = Hex(0xffc830),
        .seam = Hex(0x0e121e),
        .outline = Hex(0x080a12)};
    SpriteRecipe s = Boss("game/boss7", 192, 96, l);
    Engine(s, {84, 17}, 10, BlueFlame, l);
    Engine(s, {60, 26}, 9, BlueFlame, l);
    Engine(s, {36, 34}, 8, BlueFlame, l);
    s.layers.push_back(Slab(
        {{96, 90}, {72, 80}, {40, 64}, {8, 52}, {3, 44}, {8, 38}, {40, 32}, {70, 18}, {96, 14}},
        {8, 36}, {90, 88}, l.hull, l.seam));
    s.layers.push_back(Slab({{8, 38}, {40, 32}, {70, 18}, {80, 17}, {80, 24}, {44, 40}, {10, 45}},
                            {8, 30}, {60, 44}, l.armour, l.seam));
    s.layers.push_back(
        {Shape::Polygon(
             {{96, 90}, {72, 80}, {40, 64}, {8, 52}, {10, 48}, {42, 60}, {74, 76}, {96, 85}}),
         Paint::Stripes({0, 0}, {6, 6}, 1, {l.trim, l.seam}), true});
    s.layers.push_back(Fill(Shape::Line({14, 49}, {42, 57}, 1), l.seam, true));
    s.layers.push_back(Fill(Shape::Line({42, 57}, {74, 72}, 1), l.seam, true));
    Vents(s, {14, 44.5f}, {3, 1.5f}, {6, 0}, 4, Hex(0x9ae0ff));
    s.layers.push_back(Panel({40, 36}, {64, 58}, 3, l.armour, l.seam));
    s.layers.push_back(Barrel({52, 47}, {52, 60}, 3, l.metal));
    s.layers.push_back(Lens({52, 46}, {7, 7}, l.hull));
    s.layers.push_back(Fill(Shape::Ellipse({52, 46}, {7, 7}, 0.75f), l.seam, true));
    s.layers.push_back(Fill(Shape::Box({54, 42}, {56, 44}), Hex(0xff4030), true));
    GunPod(s, {26, 56}, l);
    GunPod(s, {58, 70}, l);
    s.layers.push_back(Panel({72, 16}, {96, 80}, 3, l.armour, l.seam));
    s.layers.push_back(Panel({76, 12}, {96, 22}, 2, l.hull, l.seam));
    Vents(s, {78, 15}, {3, 3}, {5, 0}, 4, l.seam);
    Vents(s, {75, 70}, {21, 1}, {0, 3}, 3, l.seam);
    Core(s, {96, 48}, 13, l);
    Dots(s, {{5, 44}, {74, 78}, {40, 33}}, Hex(0xff4030));
    return s;
}

/// Boss 8, the flagship: the biggest and darkest, a black blade of a hull with red light
/// in its seams and horns at its stern, its spiked wings carrying the two wave cannons and
/// its bow the two plasma nozzles, round a great red eye of a core under a frowning brow.
SpriteRecipe Flagship() {
    const Livery l{
        .hull = {Hex(0x6a6a78), Hex(0x4a4a58), Hex(0x34343e), Hex(0x24242c), Hex(0x16161c)},
        .armour = {Hex(0xf04a50), Hex(0xc02438), Hex(0x8a1428), Hex(0x5a0c1a), Hex(0x360610)},
        .metal = {Hex(0x5a5a68), Hex(0x40404c), Hex(0x2c2c36), Hex(0x1c1c24)},
        .core = {Hex(0xffffff), Hex(0xffe0d8), Hex(0xff7a6a), Hex(0xff2a3a), Hex(0xc80a2a),
                 Hex(0x700818)},
        .trim = Hex(0xff3a3a),
        .seam = Hex(0x060406),
        .outline = Hex(0x000000)};
    SpriteRecipe s = Boss("game/boss8", 192, 128, l);
    const Bands redFlame{Hex(0xffffff), Hex(0xffd0a0), Hex(0xff6a3a), Hex(0xd81a2a)};
    const Bands redGlow{Hex(0xffb09a), Hex(0xff4a3a), Hex(0xd81a2a)};
    Engine(s, {86, 16}, 9, redFlame, l);
    Engine(s, {74, 20}, 8, redFlame, l);
    s.layers.push_back(
        Slab({{72, 24}, {54, 3}, {60, 2}, {82, 18}}, {54, 2}, {82, 24}, l.armour, l.seam));
    s.layers.push_back(Slab({{64, 30},
                             {40, 22},
                             {3, 6},
                             {14, 28},
                             {8, 44},
                             {10, 62},
                             {20, 84},
                             {22, 108},
                             {32, 92},
                             {44, 84},
                             {64, 82}},
                            {4, 10}, {60, 84}, l.hull, l.seam));
    s.layers.push_back(Slab({{8, 44}, {10, 62}, {20, 84}, {22, 108}, {17, 92}, {5, 66}, {3, 48}},
                            {3, 44}, {22, 108}, l.armour, l.seam));
    s.layers.push_back(
        Slab({{40, 22}, {3, 6}, {14, 28}, {20, 26}}, {3, 6}, {40, 28}, l.armour, l.seam));
    s.layers.push_back(Slab({{62, 38}, {36, 32}, {20, 34}, {16, 46}, {24, 60}, {62, 66}}, {16, 32},
                            {62, 66}, l.metal, l.seam));
    s.layers.push_back(Glow(Shape::Line({22, 36}, {60, 42}, 1.5f), {30, 38}, 30, redGlow, true));
    s.layers.push_back(Glow(Shape::Line({20, 47}, {60, 60}, 1.5f), {30, 50}, 30, redGlow, true));
    WaveMuzzle(s, {48, 99}, 46, l);
    PlasmaNozzle(s, {76, 125}, 24, l);
    s.layers.push_back(Hull({{96, 127},
                             {90, 122},
                             {80, 108},
                             {70, 90},
                             {64, 68},
                             {62, 46},
                             {66, 26},
                             {76, 12},
                             {96, 8}},
                            96, 62, l.hull));
    s.layers.back().edge = l.seam;
    s.layers.push_back(Slab({{96, 118}, {90, 114}, {78, 94}, {84, 90}, {96, 96}}, {78, 90},
                            {96, 118}, l.armour, l.seam));
    s.layers.push_back(Slab({{96, 36}, {74, 34}, {70, 24}, {80, 14}, {96, 12}}, {70, 12}, {96, 36},
                            l.armour, l.seam));
    s.layers.push_back(Lens({88, 24}, {3, 3}, RedLens, true));
    s.layers.push_back(Glow(Shape::Line({67, 40}, {71, 84}, 1.5f), {66, 60}, 30, redGlow, true));
    Vents(s, {88, 100}, {8, 1.5f}, {0, 4}, 3, Hex(0xff3a3a));
    Core(s, {96, 64}, 16, l);
    s.layers.push_back(Slab({{66, 36}, {92, 44}, {96, 48}, {96, 52}, {88, 48}, {64, 44}}, {64, 36},
                            {96, 52}, l.armour, l.seam));
    Dots(s, {{14, 36}, {24, 90}, {78, 100}}, Hex(0xffd0c0));
    return s;
}

/// The energy plate that guards a core: a steel frame between two emitter posts holding a
/// field of cyan light, brightest along its top edge.
SpriteRecipe Shield() {
    const Bands frame{Hex(0xc8d0e0), Hex(0x94a0b8), Hex(0x667290), Hex(0x434c66)};
    const Colour seam = Hex(0x0a1426);
    SpriteRecipe s{.name = "game/boss_shield",
                   .width = 38,
                   .height = 20,
                   .rim = 0.2f,
                   .outline = Hex(0x060c1a)};
    s.layers = {
        Panel({1, 3}, {37, 17}, 3, frame, seam, false),
        {Shape::Box({5, 5}, {33, 15}),
         Paint::Stripes({5, 5}, {11, 11}, 1,
                        {Hex(0x9ae8ff), Hex(0x6ad0ff), Hex(0x4ab0f8), Hex(0x6ad0ff)})},
        Fill(Shape::Box({5, 5}, {33, 6}), White),
        Fill(Shape::Box({5, 14}, {33, 15}), Hex(0x2a6ae0)),
        Panel({0, 1}, {7, 19}, 2, frame, seam),
        Glow(Shape::Box({2.5f, 6}, {4.5f, 14}), {3.5f, 10}, 4, CyanLens, true),
    };
    return s;
}

/// A weapon drawn bright and ringed dark, without the craft's rim of light.
SpriteRecipe Weapon(std::string name, int width, int height, Colour ring) {
    return {.name = std::move(name), .width = width, .height = height, .outline = ring};
}

/// The falling laser: a white-hot line in a red sheath, its leading end brightest.
SpriteRecipe Laser() {
    SpriteRecipe s = Weapon("game/laser", 8, 64, Hex(0x3a0010));
    s.layers = {
        {Shape::Box({1, 0}, {7, 64}, 3),
         Paint::Linear({1, 0}, {7, 0},
                       {Hex(0xc81a3a), Hex(0xff4a3a), White, White, Hex(0xff4a3a), Hex(0xc81a3a)})},
        Glow(Shape::Box({1, 44}, {7, 64}, 3), {4, 60}, 14, {White, Hex(0xffd0c0), Hex(0xff7a5a)}),
    };
    return s;
}

/// A band bowed down the screen like a ripple running that way: the lower half of the
/// ellipse at `centre` with radii `radii`, less the same half-ellipse raised by `thickness`.
Shape Crescent(Point centre, Point radii, float thickness) {
    constexpr int Steps = 16;
    std::vector<Point> corners;
    for (int i = 0; i <= Steps; ++i) {
        const float degrees = 270 - 180.0f * static_cast<float>(i) / Steps;
        corners.push_back(Point::Polar(centre, 1, degrees));
    }
    const std::size_t half = corners.size();
    for (std::size_t i = half; i-- > 0;) corners.push_back(corners[i]);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point d = corners[i] - centre;
        const float lift = i < half ? 0 : thickness;
        corners[i] = {centre.x + d.x * radii.x, centre.y + d.y * radii.y - lift};
    }
    return Shape::Polygon(std::move(corners));
}

/// One segment of the wave cannon beam: a ripple of gold light, white at its heart and deep
/// amber at its rim. A stream lays segments a quarter unit apart, each older one drawn over
/// the newer above it, so the ripples run together into one column flowing downward.
SpriteRecipe WaveSegment() {
    SpriteRecipe s{.name = "game/wave_cannon", .width = 40, .height = 16};
    s.layers = {
        Fill(Crescent({20, 7}, {20, 8.5f}, 8), WaveLight[4]),
        Fill(Crescent({20, 7}, {18.5f, 7.5f}, 7), WaveLight[3]),
        Fill(Crescent({20, 7}, {15.5f, 6.5f}, 6), WaveLight[2]),
        Fill(Crescent({20, 7}, {11, 5.5f}, 5), WaveLight[1]),
        Fill(Crescent({20, 7}, {6, 4.5f}, 4), WaveLight[0]),
    };
    return s;
}

/// Frame `frame` (0..5) of a charge-up: a ring of light closing in on a growing heart,
/// sparks drawn in with it, each frame brighter than the one before.
SpriteRecipe ChargeUp(std::string name, int size, const Bands& light, Colour ring, int frame) {
    const float t = static_cast<float>(frame) / 5;
    const float half = static_cast<float>(size) / 2;
    const Point c{half, half};
    SpriteRecipe s = Weapon(std::move(name), size, size, ring);
    const float radius = (half - 1.5f) * (1 - 0.4f * t);
    s.layers.push_back(Glow(Shape::Disc(c, radius), c, radius, {light[1], light[2], light[3]},
                            false, 0.1f + 0.3f * t));
    const float width = 1.6f + 1.4f * t;
    s.layers.push_back(Glow(Shape::Ellipse(c, {radius, radius}, 1 - width / radius), c, radius,
                            {light[0], light[1], light[2]}, false, 0.7f + 0.3f * t));
    const float reach = radius * (0.75f - 0.35f * t);
    const float spark = 1 + 0.8f * t;
    Around(s,
           Glow(Shape::Disc(Point::Polar(c, reach, 30 + 40 * t), spark), c, half,
                {light[0], light[1]}),
           c, 6);
    const float heart = 1.5f + (half * 0.42f - 1.5f) * t;
    s.layers.push_back(Glow(Shape::Disc(c, heart + 1.5f), c, heart + 1.5f, {light[2], light[3]},
                            false, 0.5f + 0.5f * t));
    s.layers.push_back(Glow(Shape::Disc(c, heart), c, heart, {light[0], light[0], light[1]}));
    return s;
}

/// A piece of plasma: a lopsided blob of violet fire licking up to one side, so a piece
/// flipped to lean the other way shows it.
SpriteRecipe PlasmaPiece() {
    SpriteRecipe s = Weapon("game/plasma", 24, 32, Hex(0x2a0636));
    const Bands fire{White,         Hex(0xffd8ff), Hex(0xff80e8),
                     Hex(0xe040d0), Hex(0xa020c0), Hex(0x6a14a0)};
    s.layers = {
        Glow(Shape::Polygon({{3, 24},
                             {2, 16},
                             {6, 9},
                             {12, 4},
                             {20, 1},
                             {17, 7},
                             {21, 11},
                             {22, 20},
                             {19, 28},
                             {12, 31},
                             {6, 30}}),
             {10, 22}, 18, fire),
        Glow(Shape::Polygon({{6, 22}, {7, 15}, {12, 9}, {14, 12}, {17, 15}, {17, 22}, {12, 27}}),
             {10, 21}, 8, {White, White, Hex(0xffd8ff)}),
    };
    return s;
}

/// The ring laser: a hollow ring of green light with a yellow-white inner edge, so it is
/// never taken for one of the round bullets.
SpriteRecipe RingLaser() {
    SpriteRecipe s = Weapon("game/ring_laser", 16, 16, Hex(0x0a2a06));
    const Point c{8, 8};
    s.layers = {
        Glow(Shape::Ellipse(c, {7, 7}, 0.5f), c, 7,
             {White, White, White, Hex(0xfffac0), Hex(0xe8ff60), Hex(0x9af030), Hex(0x4ac020)}),
    };
    return s;
}

}  // namespace

std::vector<SpriteRecipe> BossSprites::Game() {
    std::vector<SpriteRecipe> sprites{
        CrimsonGunship(), TealBattlecruiser(), CrabWalker(), VioletCarrier(), GoldenTwinHull(),
        InsectHive(),     FortressWing(),      Flagship(),   Shield(),        Laser(),
        WaveSegment(),    PlasmaPiece(),       RingLaser(),
    };
    for (int frame = 0; frame < 6; ++frame) {
        sprites.push_back(ChargeUp("game/wave_cannon_warning" + std::to_string(frame), 40,
                                   WaveLight, Hex(0x2a1402), frame));
        sprites.push_back(
            ChargeUp("game/plasma_warning" + std::to_string(frame), 32,
                     {White, Hex(0xffd0ff), Hex(0xf070ff), Hex(0xb030e8), Hex(0x6a18b0)},
                     Hex(0x200630), frame));
    }
    return sprites;
}

}  // namespace tools
