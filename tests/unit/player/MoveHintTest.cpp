// The hint of a game begun at stage 1: how to move, by the device used last, until the
// player has moved the ship; none for a game begun later.

#include <gtest/gtest.h>

#include "ShipFixture.h"

namespace gametest {
namespace {

class MoveHintTest : public ShipFixture {
protected:
    MoveHintTest() : ShipFixture(Data::Shipped) {}

    std::string Hint() const { return Text("Canvas/MoveHint"); }
};

TEST_F(MoveHintTest, ItNamesTheDeviceUsedLastUntilTheShipIsMoved) {
    Step();
    EXPECT_EQ(Hint(), "DRAG TO MOVE");
    services.input.KeyDown("Return");
    Step();
    EXPECT_EQ(Hint(), "ARROWS OR WASD TO MOVE");
    services.input.SetPadButton(rt::PadButton::X, true);
    Step();
    EXPECT_EQ(Hint(), "STICK OR D-PAD TO MOVE");

    // The entry climbs by itself; the hint waits for the player.
    EnterPlay();
    EXPECT_EQ(Hint(), "STICK OR D-PAD TO MOVE");
    services.input.KeyDown("Left");
    Step();
    services.input.KeyUp("Left");
    EXPECT_EQ(Hint(), "");
    Press();
    Step();
    EXPECT_EQ(Hint(), "");
}

TEST_F(MoveHintTest, AGameBegunAfterStageOneShowsNone) {
    Load(1, 2);
    Step();
    EXPECT_EQ(Hint(), "");
}

}  // namespace
}  // namespace gametest
