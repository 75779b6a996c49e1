// The pylon seen from straight above: a hazard-striped footing, the tower's armoured sides
// foreshortened around it, its flat cap, bracing across the cap and a red warning lamp.
// The shadow is cast far to the bottom right, further than a turret's, so the tower reads
// as standing well above the ground.
#include "ObstacleSprites.h"

#include "SpriteParts.h"

namespace tools {

namespace {

const Bands Armour{Hex(0xc6ccd6), Hex(0x9aa2b0), Hex(0x6e7686), Hex(0x4a505e)};
const Bands Cap{Hex(0xe4e8ee), Hex(0xbcc2cc), Hex(0x949aa6)};
const Bands Lamp{Hex(0xffffff), Hex(0xffb0a0), Hex(0xff3a24), Hex(0xa01808)};
const Colour Hazard = Hex(0xf0c020);
const Colour Soot = Hex(0x1c1e24);

SpriteRecipe Pylon() {
    SpriteRecipe s{.name = "game/pylon",
                   .width = 48,
                   .height = 48,
                   .rim = 0.25f,
                   .outline = Hex(0x0c0d10),
                   .shadow = SpriteRecipe::Shadow{{5, 5}, Hex(0x000000, 0.55f)}};
    s.layers = {
        {Shape::Box({2, 2}, {44, 44}, 2), Paint::Stripes({0, 0}, {6, 6}, 1, {Hazard, Soot})},
        Plate(Shape::Box({7, 7}, {39, 39}, 1), {7, 7}, {39, 39}, Armour, false),
        Plate(Shape::Box({11, 11}, {35, 35}, 1), {11, 11}, {35, 35}, Cap, false),
        Fill(Shape::Line({12, 12}, {34, 34}, 2), Armour[2]),
        Fill(Shape::Line({34, 12}, {12, 34}, 2), Armour[2]),
        Fill(Shape::Ellipse({23, 23}, {6, 6}), Soot),
        Lens({23, 23}, {4.5f, 4.5f}, Lamp),
    };
    Dots(s, {{8, 8}, {8, 37}, {37, 8}, {37, 37}}, Armour.front(), false);
    return s;
}

}  // namespace

std::vector<SpriteRecipe> ObstacleSprites::Game() {
    return {Pylon()};
}

}  // namespace tools
