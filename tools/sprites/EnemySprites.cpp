// The enemies' art as recipes. Every craft is drawn nose down from a few kinds of part
// (plates shaded like a rounded hull, lenses for canopies and eyes, engine flames, gun
// barrels, lights) painted in the kind's own livery, so a kind reads by its outline and its
// colour together. Parts that are the same on both sides list only their left half.
// Hostile colours stay away from the player's silver, red and teal, and from the shot
// colours cyan and yellow; turrets are muted to sit on the ground under the aircraft.
#include "EnemySprites.h"

#include <cmath>
#include <utility>
#include <vector>

#include "SpriteParts.h"

namespace tools {

namespace {

using Layer = SpriteRecipe::Layer;

const Bands Gunmetal{Hex(0x9a9cad), Hex(0x6c6e80), Hex(0x484a5a), Hex(0x2e2f3c)};
const Bands HotFlame{Hex(0xffffff), Hex(0xfff0a0), Hex(0xffa040), Hex(0xe8503a)};
const Bands PinkFlame{Hex(0xffffff), Hex(0xffc8f0), Hex(0xff6ad0), Hex(0xc02aa0)};

/// The colours of one enemy kind. Every set runs light to dark, flames hot to cool.
struct Livery {
    Bands hull;
    Bands armour;
    Bands glass;
    Bands flame = HotFlame;
    Colour trim;
    Colour outline;
};

SpriteRecipe Craft(const char* name, int width, int height, const Livery& livery) {
    return {
        .name = name, .width = width, .height = height, .rim = 0.22f, .outline = livery.outline};
}

/// Kind 1, the basic fighter: a small dart with short swept wings and an amber eye.
SpriteRecipe Fighter() {
    const Livery l{.hull = {Hex(0x8c8e9e), Hex(0x62647a), Hex(0x44465a), Hex(0x2c2d3c)},
                   .armour = {Hex(0xff6a5a), Hex(0xe0323c), Hex(0xa8202e), Hex(0x6e1624)},
                   .glass = {Hex(0xfff6c0), Hex(0xffc040), Hex(0xe06a18), Hex(0x8a2a10)},
                   .trim = Hex(0xffd0c0),
                   .outline = Hex(0x1a0a12)};
    SpriteRecipe s = Craft("game/enemy1", 32, 32, l);
    s.layers = {
        Flame({14, 7}, {1.8f, 4.5f}, l.flame),
        Plate(Shape::Polygon({{16, 23}, {3.5f, 14}, {2.5f, 9.5f}, {6, 8.5f}, {16, 12}}), {4, 9},
              {15, 22}, l.armour),
        Plate(Shape::Polygon({{14, 10}, {10, 4.5f}, {11.5f, 3.5f}, {14.5f, 6}}), {10, 4}, {14, 10},
              l.hull),
        Barrel({10, 15}, {10, 23}, 2, Gunmetal),
        Hull({{16, 30.5f}, {14.5f, 27}, {13, 19}, {12.5f, 13}, {13, 7}, {14.5f, 5}, {16, 5}}, 16,
             12.5f, l.hull),
        Fill(Shape::Line({5.5f, 11.5f}, {12, 16.5f}, 1.2f), l.trim, true),
        Lens({16, 20.5f}, {1.8f, 3.2f}, l.glass),
    };
    Dots(s, {{3, 10}}, Hex(0xfff0a0));
    return s;
}

/// Kind 2, the weaver: a wide crescent of sharply swept wings with tip pods.
SpriteRecipe Weaver() {
    const Livery l{.hull = {Hex(0x9a7aa8), Hex(0x6e4e80), Hex(0x4a3060), Hex(0x2e1c40)},
                   .armour = {Hex(0xff8ae6), Hex(0xf048c8), Hex(0xb8249c), Hex(0x78146a)},
                   .glass = {Hex(0xffffff), Hex(0xfff08a), Hex(0xf0a020), Hex(0x9a4a10)},
                   .flame = PinkFlame,
                   .trim = Hex(0xffd0f4),
                   .outline = Hex(0x1e0820)};
    SpriteRecipe s = Craft("game/enemy2", 40, 40, l);
    s.layers = {
        Flame({20, 6}, {2, 4}, l.flame, false),
        Plate(Shape::Polygon({{20, 33},
                              {15, 30},
                              {6, 20},
                              {1.5f, 9},
                              {4, 6.5f},
                              {9, 11},
                              {14, 13},
                              {17, 10},
                              {20, 10}}),
              {3, 8}, {19, 32}, l.armour),
        Lens({3.5f, 9}, {2.4f, 3.4f}, l.hull, true),
        Hull({{20, 38.5f}, {17.5f, 34}, {16.5f, 22}, {17, 9}, {20, 5.5f}}, 20, 16.5f, l.hull),
        Fill(Shape::Line({15.5f, 28.5f}, {6.5f, 18.5f}, 1.2f), l.trim, true),
        Fill(Shape::Line({9, 12}, {13.5f, 14}, 1.2f), l.armour.back(), true),
        Lens({20, 27}, {2.2f, 4.2f}, l.glass),
    };
    Dots(s, {{3, 12}}, Hex(0xfff08a));
    return s;
}

/// Kind 3, the diving bomber: a stout body on straight wings with two engine pods and
/// a bomb bay; it is seen from behind too, when it turns to pull out.
SpriteRecipe Bomber() {
    const Livery l{.hull = {Hex(0xffc070), Hex(0xf08a30), Hex(0xc05a1c), Hex(0x7a3414)},
                   .armour = {Hex(0xc8a078), Hex(0x9a7450), Hex(0x6e5036), Hex(0x463222)},
                   .glass = {Hex(0xffe0e0), Hex(0xe85050), Hex(0x9a1e2a), Hex(0x4a0e18)},
                   .trim = Hex(0xfff0d0),
                   .outline = Hex(0x1e100a)};
    SpriteRecipe s = Craft("game/enemy3", 44, 44, l);
    s.layers = {
        Flame({10, 10}, {2, 4}, l.flame),
        Plate(Shape::Polygon({{18, 28}, {4, 26.5f}, {1.5f, 24}, {1.5f, 18.5f}, {4, 17}, {18, 16}}),
              {2, 16}, {10, 28}, l.hull),
        Plate(Shape::Polygon({{18, 10}, {8, 8}, {7, 4}, {9.5f, 3}, {18, 4}}), {7, 3}, {14, 10},
              l.hull),
        Plate(Shape::Box({7, 10}, {13, 31}, 2.5f), {7, 0}, {13, 0}, l.armour),
        Lens({10, 30.5f}, {2.2f, 2}, Gunmetal, true),
        Hull({{22, 42.5f}, {19, 41}, {17, 36}, {16, 27}, {16.5f, 12}, {18, 6}, {22, 4.5f}}, 22, 16,
             l.hull),
        Fill(Shape::Box({16, 31.5f}, {28, 33}), l.armour.back()),
        Plate(Shape::Box({18.5f, 14}, {25.5f, 28}, 1.5f), {0, 14}, {0, 28}, l.armour, false),
        Fill(Shape::Box({19.5f, 17}, {24.5f, 18}), l.armour.back()),
        Fill(Shape::Box({19.5f, 21}, {24.5f, 22}), l.armour.back()),
        Fill(Shape::Box({19.5f, 25}, {24.5f, 26}), l.armour.back()),
        Fill(Shape::Box({2, 21}, {7, 22.5f}), l.trim, true),
        Lens({22, 37.5f}, {3.6f, 3.6f}, l.glass),
    };
    Dots(s, {{2, 19}, {10, 13}}, Hex(0xfff0a0));
    return s;
}

/// A curved blade reaching from `inner` to `outer` pixels out from `hub`, pointing up:
/// `sweep` degrees broad at its root, narrowing to a blunt tip a quarter as broad that curls
/// `curl` degrees clockwise.
Shape Blade(Point hub, float inner, float outer, float sweep, float curl) {
    constexpr int Steps = 8;
    std::vector<Point> corners;
    for (int i = 0; i <= Steps; ++i) {
        const float t = static_cast<float>(i) / Steps;
        corners.push_back(Point::Polar(hub, std::lerp(inner, outer, t), curl * t * t));
    }
    for (int i = Steps; i >= 0; --i) {
        const float t = static_cast<float>(i) / Steps;
        corners.push_back(Point::Polar(hub, std::lerp(inner, outer * 0.86f, t),
                                       curl * t * t - sweep * (1 - 0.75f * t)));
    }
    return Shape::Polygon(std::move(corners));
}

/// Kind 4, the rotor drone: three curved blades round an armoured hub with a red eye.
/// It spins in play, so it has no up or down.
SpriteRecipe Rotor() {
    const Livery l{.hull = {Hex(0x8a8aa0), Hex(0x5e5e78), Hex(0x3e3e56), Hex(0x26263a)},
                   .armour = {Hex(0xd0acff), Hex(0xa070f4), Hex(0x7840d8), Hex(0x5428a4)},
                   .glass = {Hex(0xffffff), Hex(0xffa0a0), Hex(0xf02a3a), Hex(0x800e22)},
                   .trim = Hex(0xff5a7a),
                   .outline = Hex(0x140a24)};
    SpriteRecipe s = Craft("game/enemy4", 44, 44, l);
    const Point hub{22, 22};
    const Layer blade = Plate(Blade(hub, 6.5f, 20.5f, 68, 30), Point::Polar(hub, 14, -45),
                              Point::Polar(hub, 14, 25), l.armour, false);
    const Layer edge = Fill(Blade(hub, 7, 20, 13, 30), l.armour.front());
    const Layer light = Fill(Shape::Disc(Point::Polar(hub, 17.5f, 18), 1.4f), l.trim);
    for (const Layer& part : {blade, edge, light}) Around(s, part, hub, 3);
    s.layers.push_back(Lens(hub, {10, 10}, l.hull));
    s.layers.push_back(Fill(Shape::Ellipse(hub, {7.5f, 7.5f}, 0.78f), l.hull.back()));
    Around(s, Fill(Shape::Disc(Point::Polar(hub, 9.5f, 60), 1.7f), l.trim), hub, 3);
    s.layers.push_back(Lens(hub, {4.5f, 4.5f}, l.glass));
    return s;
}

/// Kind 5, the gunship: a broad armoured hull between two heavy gun pods, four engines.
SpriteRecipe Gunship() {
    const Livery l{.hull = {Hex(0xa0a4b4), Hex(0x74788a), Hex(0x50546a), Hex(0x34364a)},
                   .armour = {Hex(0xe06058), Hex(0xb8303a), Hex(0x88202e), Hex(0x561624)},
                   .glass = {Hex(0xffffff), Hex(0xffa070), Hex(0xf04a2a), Hex(0x901a1a)},
                   .trim = Hex(0xff5040),
                   .outline = Hex(0x12101a)};
    SpriteRecipe s = Craft("game/enemy5", 50, 50, l);
    s.layers = {
        Flame({19.5f, 6}, {1.8f, 4}, l.flame),
        Flame({7, 12}, {2, 4}, l.flame),
        Barrel({7, 34}, {7, 46}, 3, Gunmetal),
        Fill(Shape::Box({5, 45}, {9, 47}, 0.5f), Gunmetal.back(), true),
        Plate(Shape::Box({10, 19}, {15, 29}), {10, 19}, {15, 29}, l.hull),
        Plate(Shape::Box({2.5f, 12}, {11.5f, 37}, 2.5f), {2.5f, 12}, {11.5f, 30}, l.hull),
        Plate(Shape::Box({4, 16}, {10, 31}, 1.5f), {4, 16}, {10, 31}, l.armour),
        Hull({{25, 47}, {19, 45}, {14, 38}, {13, 14}, {16, 6}, {25, 4.5f}}, 25, 13, l.hull),
        Plate(Shape::Polygon({{25, 43}, {20, 41.5f}, {16.5f, 36}, {16.5f, 26}, {25, 26}}), {0, 26},
              {0, 43}, l.armour),
        Plate(Shape::Polygon({{25, 22}, {16.5f, 22}, {17, 12}, {19.5f, 8.5f}, {25, 8}}), {0, 8},
              {0, 22}, l.armour),
        Fill(Shape::Box({16.5f, 23.5f}, {33.5f, 24.5f}), l.hull.back()),
        Fill(Shape::Box({20.5f, 36}, {29.5f, 38.5f}, 1), Hex(0x1a0a10)),
        Fill(Shape::Box({21.5f, 36.5f}, {28.5f, 38}), l.glass[2]),
        Fill(Shape::Box({22.5f, 36.5f}, {24.5f, 37.5f}), l.glass[1]),
    };
    Dots(s, {{5, 13}, {5, 34}, {18, 16}, {18, 30}}, l.hull.front());
    Dots(s, {{14, 40}, {3, 24}}, l.trim);
    return s;
}

/// Kind 6, the interceptor: a needle nose and wings swept forward, in wasp colours.
SpriteRecipe Interceptor() {
    const Livery l{.hull = {Hex(0x6a6470), Hex(0x48424e), Hex(0x302c36), Hex(0x1e1a22)},
                   .armour = {Hex(0xffe07a), Hex(0xffb02a), Hex(0xd87810), Hex(0x8a4608)},
                   .glass = {Hex(0xffe6ff), Hex(0xff7ad0), Hex(0xc0208a), Hex(0x5a0c44)},
                   .trim = Hex(0x241c20),
                   .outline = Hex(0x160e0a)};
    SpriteRecipe s = Craft("game/enemy6", 36, 44, l);
    s.layers = {
        Flame({18, 5}, {2.2f, 4.5f}, l.flame, false),
        Plate(Shape::Polygon({{15, 28}, {2.5f, 35}, {1.5f, 31}, {3, 27.5f}, {15, 13}}), {3, 27},
              {15, 30}, l.armour),
        Plate(Shape::Polygon({{15.5f, 9}, {9, 3.5f}, {9.5f, 1.5f}, {15.5f, 4}}), {9, 2}, {15, 9},
              l.armour),
        Hull({{18, 43.5f}, {16.5f, 37}, {15, 25}, {15, 7}, {16, 3.5f}, {18, 3}}, 18, 15, l.hull),
        Fill(Shape::Line({5, 29.5f}, {13.5f, 21.5f}, 1.5f), l.trim, true),
        Plate(Shape::Polygon({{18, 22}, {16, 21}, {16, 9}, {18, 7}}), {16, 0}, {18, 0}, l.armour),
        Lens({18, 30}, {1.8f, 3.6f}, l.glass),
    };
    Dots(s, {{2, 31}}, Hex(0xff5040));
    return s;
}

/// Kind 7, the triple gun: a wide flying wing with a gun at its nose and one in a pod at
/// each tip, the outer two splayed a little the way its fan of shots goes.
SpriteRecipe TripleGun() {
    const Livery l{.hull = {Hex(0x9a8e98), Hex(0x6e6270), Hex(0x4c4250), Hex(0x302a36)},
                   .armour = {Hex(0xe86a8a), Hex(0xbc3a60), Hex(0x8a2246), Hex(0x561430)},
                   .glass = {Hex(0xffffff), Hex(0xfff0a0), Hex(0xf0a030), Hex(0x9a5010)},
                   .trim = Hex(0xf0c450),
                   .outline = Hex(0x1c0a12)};
    SpriteRecipe s = Craft("game/enemy7", 50, 36, l);
    s.layers = {
        Flame({17, 9}, {1.8f, 4}, l.flame),
        Barrel({5.5f, 22}, {4.5f, 30}, 2.6f, Gunmetal),
        Barrel({25, 28}, {25, 35}, 3, Gunmetal, false),
        Plate(Shape::Polygon({{25, 26},
                              {16, 25},
                              {5, 22},
                              {1.5f, 19},
                              {1.5f, 14},
                              {5, 11.5f},
                              {14, 9.5f},
                              {20, 7},
                              {25, 6}}),
              {4, 10}, {20, 27}, l.armour),
        Plate(Shape::Box({2.5f, 11}, {8.5f, 24.5f}, 2.5f), {2.5f, 0}, {8.5f, 0}, l.hull),
        Fill(Shape::Box({3.5f, 20}, {7.5f, 21}), l.hull.back(), true),
        Hull({{25, 31}, {22, 29}, {20, 22}, {20, 12}, {21.5f, 6}, {25, 4}}, 25, 20, l.hull),
        Fill(Shape::Line({9.5f, 20.5f}, {19.5f, 23.5f}, 1.5f), l.trim, true),
        Fill(Shape::Line({9.5f, 14}, {19.5f, 12}, 1), l.armour.back(), true),
        Lens({25, 19}, {2.6f, 4.5f}, l.glass),
    };
    Dots(s, {{5, 13}}, Hex(0xff4a3a));
    return s;
}

/// Kind 8, the charger: a heavy armoured wedge with a long cannon for a nose, a glowing
/// muzzle and two big engines to charge with.
SpriteRecipe Charger() {
    const Livery l{.hull = {Hex(0xffc49a), Hex(0xd88a58), Hex(0xa05a34), Hex(0x643620)},
                   .armour = {Hex(0x8a7a78), Hex(0x605254), Hex(0x423838), Hex(0x2a2224)},
                   .glass = {Hex(0xffffff), Hex(0xffe070), Hex(0xff8a20), Hex(0xc0401a)},
                   .trim = Hex(0xffb040),
                   .outline = Hex(0x1a0e0a)};
    SpriteRecipe s = Craft("game/enemy8", 46, 48, l);
    s.layers = {
        Flame({12, 9}, {3, 5.5f}, l.flame),
        Plate(Shape::Polygon({{14, 14}, {1.5f, 25}, {1.5f, 32}, {5, 34}, {16, 30}}), {2, 24},
              {12, 34}, l.hull),
        Plate(Shape::Box({7.5f, 8}, {16.5f, 29}, 3), {7.5f, 0}, {16.5f, 0}, l.armour),
        Fill(Shape::Box({9, 26}, {15, 27.5f}), l.armour.back(), true),
        Fill(Shape::Box({3, 29}, {8, 30.5f}), l.trim, true),
        Hull({{23, 34}, {18, 32}, {15.5f, 26}, {15, 10}, {18, 5}, {23, 4}}, 23, 15, l.hull),
        Plate(Shape::Box({18.5f, 26}, {27.5f, 43}, 1), {18.5f, 0}, {27.5f, 0}, Gunmetal, false),
        Fill(Shape::Box({18.5f, 34}, {27.5f, 35}), l.trim),
        Fill(Shape::Box({18.5f, 37}, {27.5f, 38}), l.trim),
        Plate(Shape::Box({16.5f, 40}, {29.5f, 47}, 1.5f), {16.5f, 0}, {29.5f, 0}, Gunmetal, false),
        Fill(Shape::Box({16.5f, 42.5f}, {29.5f, 44}), Gunmetal.back()),
        Lens({23, 47}, {4, 1.5f}, l.glass),
        Plate(Shape::Polygon({{23, 30}, {18.5f, 28}, {17.5f, 22}, {23, 21}}), {0, 21}, {0, 30},
              l.armour),
        Lens({23, 14}, {3, 5}, l.glass),
    };
    Dots(s, {{3, 26}, {10, 11}}, l.hull.front());
    return s;
}

/// Kind 9, the striker: a long slim dart with swept-back fins and a neon spine.
SpriteRecipe Striker() {
    const Livery l{.hull = {Hex(0xe6d8ff), Hex(0xb8a0ec), Hex(0x8a6ac8), Hex(0x5a4098)},
                   .armour = {Hex(0x9a86f0), Hex(0x6a52c8), Hex(0x48349e), Hex(0x2e206e)},
                   .glass = {Hex(0xffffff), Hex(0xff9ae0), Hex(0xf03ab0), Hex(0x80126a)},
                   .flame = PinkFlame,
                   .trim = Hex(0xff3aa8),
                   .outline = Hex(0x160a26)};
    SpriteRecipe s = Craft("game/enemy9", 26, 46, l);
    s.layers = {
        Flame({13, 5}, {1.8f, 4}, l.flame, false),
        Plate(Shape::Polygon({{10.5f, 21}, {2, 9}, {1.5f, 4}, {4, 4}, {10.5f, 11}}), {2, 4},
              {10, 20}, l.armour),
        Plate(Shape::Polygon({{11, 35}, {7, 31}, {7, 28.5f}, {11, 30}}), {7, 28}, {11, 34},
              l.armour),
        Hull({{13, 45.5f}, {11.5f, 38}, {10.3f, 25}, {10.3f, 7}, {11, 3.5f}, {13, 3}}, 13, 10.3f,
             l.hull),
        Fill(Shape::Line({3, 7}, {10, 16.5f}, 1.2f), l.trim, true),
        Fill(Shape::Line({13, 8}, {13, 31}, 1), l.trim),
        Lens({13, 37}, {1.6f, 3.4f}, l.glass),
    };
    Dots(s, {{2, 5}}, Hex(0xffd0f0));
    return s;
}

/// Kind 10, the mine: an armoured orb with eight glowing vents round its waist and an eye;
/// it bursts through the vents, so they point the eight ways its bullets go.
SpriteRecipe Mine() {
    const Livery l{.hull = {Hex(0x8a6a70), Hex(0x5e4248), Hex(0x3e2a30), Hex(0x26181e)},
                   .armour = {Hex(0x6a5a60), Hex(0x4a3c42), Hex(0x30262c)},
                   .glass = {Hex(0xffffff), Hex(0xffd0a0), Hex(0xff6a30), Hex(0xc0201a)},
                   .trim = Hex(0xffc060),
                   .outline = Hex(0x140a0e)};
    SpriteRecipe s = Craft("game/enemy10", 38, 38, l);
    const Point centre{19, 19};
    Around(s, Plate(Shape::Box({16.5f, 1.5f}, {21.5f, 8}), {16.5f, 0}, {21.5f, 0}, l.armour, false),
           centre, 8);
    s.layers.push_back(Lens(centre, {14, 14}, l.hull));
    Around(s, Fill(Shape::Box({17.5f, 3}, {20.5f, 9}), l.outline), centre, 8);
    Around(s,
           Plate(Shape::Box({18, 3.5f}, {20, 8}), {0, 3.5f}, {0, 8},
                 {Hex(0xffffff), l.trim, l.glass[2]}, false),
           centre, 8);
    s.layers.push_back(Fill(Shape::Ellipse(centre, {8, 8}, 0.8f), l.hull.back()));
    s.layers.push_back(Lens(centre, {5, 5}, l.glass));
    return s;
}

/// A turret's muted colours: concrete for its footing, drab for the gun, a red light.
struct Emplacement {
    Bands base;
    Bands gun;
    Bands metal;
    Bands shell;
    Colour hazard;
    Colour light;
    Colour outline;
};

const Emplacement Drab{
    .base = {Hex(0xb0aa94), Hex(0x8e8874), Hex(0x6c6858), Hex(0x4a4840)},
    .gun = {Hex(0x9aa078), Hex(0x767c58), Hex(0x565c40), Hex(0x3a3e2c)},
    .metal = {Hex(0x8a8c90), Hex(0x5e6066), Hex(0x3e4046), Hex(0x26282c)},
    .shell = {Hex(0xe0dccc), Hex(0xb8b4a4), Hex(0x8a8678)},
    .hazard = Hex(0xc8a040),
    .light = Hex(0xff4030),
    .outline = Hex(0x141410),
};

SpriteRecipe Turret(const char* name, int size) {
    return {.name = name,
            .width = size,
            .height = size,
            .rim = 0.2f,
            .outline = Drab.outline,
            .shadow = SpriteRecipe::Shadow{{2, 2}, Hex(0x000000, 0.45f)}};
}

/// Turret 1: one gun on a dome, on a round concrete footing ringed with bolts.
SpriteRecipe GunTurret() {
    const Emplacement& e = Drab;
    SpriteRecipe s = Turret("game/turret1", 48);
    const Point centre{24, 23};
    s.layers = {
        Lens(centre, {17, 17}, e.base),
        Fill(Shape::Ellipse(centre, {13, 13}, 0.86f), e.base.back()),
        Barrel({24, 26}, {24, 42}, 5, e.metal, false),
        Plate(Shape::Box({20.5f, 38.5f}, {27.5f, 44}, 1), {20.5f, 0}, {27.5f, 0}, e.metal, false),
        Fill(Shape::Box({20.5f, 40.5f}, {27.5f, 41.5f}), e.metal.back()),
        Lens(centre, {10, 10}, e.gun),
        Plate(Shape::Box({20, 29}, {28, 34.5f}, 1.5f), {20, 0}, {28, 0}, e.gun, false),
        Fill(Shape::Box({19, 17}, {23, 19.5f}, 0.5f), e.gun.back()),
        Fill(Shape::Box({26, 17}, {28, 19}), e.light),
    };
    for (int i = 0; i < 8; ++i) {
        const Point bolt = Point::Polar(centre, 15, 22.5f + 45.0f * static_cast<float>(i));
        s.layers.push_back(Fill(Shape::Disc(bolt, 1), e.base.front()));
    }
    return s;
}

/// Turret 2: a heavy twin-gun block on a square armoured plinth with a hazard edge.
SpriteRecipe TwinTurret() {
    const Emplacement& e = Drab;
    SpriteRecipe s = Turret("game/turret2", 48);
    s.layers = {
        Plate(Shape::Box({3, 3}, {45, 45}, 3), {3, 3}, {45, 45}, e.base, false),
        Fill(Shape::Box({6, 6}, {42, 42}, 1.5f), e.base[2]),
        Plate(Shape::Box({7, 7}, {41, 41}, 1), {7, 7}, {41, 41}, e.base, false),
        {Shape::Box({7, 38}, {41, 41}),
         Paint::Stripes({0, 0}, {4, 4}, 1, {e.hazard, e.base.back()})},
        Barrel({19.5f, 30}, {19.5f, 43}, 4.5f, e.metal),
        Plate(Shape::Box({16.5f, 39.5f}, {22.5f, 45}, 1), {16.5f, 0}, {22.5f, 0}, e.metal),
        Plate(Shape::Box({11, 9}, {37, 34}, 5), {11, 9}, {37, 34}, e.gun, false),
        Fill(Shape::Box({14, 12}, {34, 31}, 3), e.gun[1]),
        Plate(Shape::Box({14, 29}, {34, 35}, 1.5f), {0, 29}, {0, 35}, e.metal, false),
        Lens({29, 18}, {3.5f, 3.5f}, e.gun),
        Fill(Shape::Ellipse({29, 18}, {3.5f, 3.5f}, 0.7f), e.gun.back()),
        {Shape::Box({15.5f, 14}, {22.5f, 21}, 1),
         Paint::Stripes({15.5f, 0}, {22.5f, 0}, 3.5f, {e.gun.back(), e.gun[2]})},
        Fill(Shape::Box({28, 25}, {30, 27}), e.light),
    };
    Dots(s, {{4, 4}, {4, 43}}, e.base.front());
    return s;
}

/// Turret 3: a low hexagonal bunker with a radar dish and a rack of three missiles.
SpriteRecipe MissileBunker() {
    const Emplacement& e = Drab;
    SpriteRecipe s = Turret("game/turret3", 48);
    const Point centre{24, 24};
    s.layers = {
        Plate(Shape::Regular(centre, 21, 6, 30), {8, 6}, {40, 42}, e.base, false),
        Fill(Shape::Regular(centre, 16.5f, 6, 30), e.base[2]),
        Plate(Shape::Regular(centre, 15.5f, 6, 30), {12, 12}, {36, 36}, e.gun, false),
        Lens({24, 15}, {6.5f, 4.5f}, e.base),
        Fill(Shape::Ellipse({24, 15}, {6.5f, 4.5f}, 0.7f), e.base.back()),
        Fill(Shape::Line({24, 15}, {24, 11}, 1), e.metal.back()),
        Fill(Shape::Box({23, 10.5f}, {25, 12.5f}), e.light),
        Fill(Shape::Box({13.5f, 22}, {34.5f, 37}, 1.5f), e.metal.back()),
    };
    for (const float x : {17.5f, 24.0f, 30.5f}) {
        s.layers.push_back(
            Plate(Shape::Box({x - 2, 23}, {x + 2, 32}), {x - 2, 0}, {x + 2, 0}, e.shell, false));
        s.layers.push_back(Fill(Shape::Polygon({{x - 2, 32}, {x + 2, 32}, {x, 35.5f}}), e.light));
    }
    return s;
}

/// The enemy shot: a white-hot core in a coloured glow, ringed dark so it reads on pale
/// ground and cloud.
SpriteRecipe Bullet(const char* name, int size, Bands glow, Colour ring) {
    const float r = static_cast<float>(size) / 2;
    const Point centre{r, r};
    return {
        .name = name,
        .width = size,
        .height = size,
        .layers = {Fill(Shape::Disc(centre, r), ring),
                   {Shape::Disc(centre, r - 1), Paint::Radial(centre, r - 1, std::move(glow))}}};
}

SpriteRecipe SpawnerMarker() {
    return {.name = "game/spawner_marker",
            .width = 16,
            .height = 16,
            .layers = {Plate(Shape::Box({1, 1}, {15, 15}, 2), {1, 1}, {15, 15},
                             {Hex(0xff70ff), Hex(0xe030e0), Hex(0xa01aa8)}, false),
                       Fill(Shape::Polygon(
                                {{8, 13}, {3.5f, 8}, {6, 8}, {6, 3}, {10, 3}, {10, 8}, {12.5f, 8}}),
                            Hex(0xffffff))},
            .outline = Hex(0x300a30)};
}

}  // namespace

std::vector<SpriteRecipe> EnemySprites::Game() {
    return {
        Fighter(),
        Weaver(),
        Bomber(),
        Rotor(),
        Gunship(),
        Interceptor(),
        TripleGun(),
        Charger(),
        Striker(),
        Mine(),
        GunTurret(),
        TwinTurret(),
        MissileBunker(),
        Bullet("game/bullet", 10,
               {Hex(0xffffff), Hex(0xffffff), Hex(0xffb0ec), Hex(0xff48c8), Hex(0xd81a9e)},
               Hex(0x4a0838)),
        Bullet("game/bullet_large", 16,
               {Hex(0xffffff), Hex(0xffffff), Hex(0xfff0b0), Hex(0xffa040), Hex(0xff5a20),
                Hex(0xd02818)},
               Hex(0x4a0e08)),
        SpawnerMarker(),
    };
}

}  // namespace tools
