// A contact step allocates nothing once the game's peak of shapes and pairs has been seen.

#include <cmath>

#include "AllocationCounter.h"
#include "ContactFixture.h"

namespace contacttest {
namespace {

using ContactAllocationTest = ContactFixture;

TEST_F(ContactAllocationTest, RepeatedMotionAllocatesNothingAfterItsFirstRound) {
    constexpr int kShapes = 300;
    constexpr int kPeriod = 40;
    std::vector<rt::SceneObject*> objects;
    for (int i = 0; i < kShapes; ++i) {
        const bool box = i % 2 == 0;
        rt::SceneObject& object = Place(
            "Shape", box ? rt::TriggerShape::Box({0.6f, 0.3f}) : rt::TriggerShape::Circle(0.25f));
        // Every tenth shape listens, 30 in all. `Counter` only increments an integer, so the
        // handler adds no allocation of its own.
        if (i % 10 == 0) object.AddBehaviour<Counter>();
        objects.push_back(&object);
    }
    // Every shape circles its own home, so each round repeats the last one's overlaps.
    const auto move = [&](int frame) {
        // The modulo gives frame 40 exactly the angle of frame 0, and the whole-number turn
        // factors of 1 to 3 close each circle within a period.
        const float angle = 6.2831853f * static_cast<float>(frame % kPeriod) / kPeriod;
        for (int i = 0; i < kShapes; ++i) {
            const float homeX = static_cast<float>(i % 20);
            const float homeY = static_cast<float>(i / 20);
            const float turn = angle * static_cast<float>(1 + i % 3);
            objects[i]->SetLocalPosition({homeX + std::cos(turn), homeY + std::sin(turn), 0.0f});
            objects[i]->SetLocalRotation(turn * 57.3f);
        }
    };
    // This unmeasured round lets the containers grow to their peak.
    for (int frame = 0; frame < kPeriod; ++frame) {
        move(frame);
        contacts.Step(scene);
    }

    long allocations = 0;
    {
        const testsupport::AllocationCounter counter;
        for (int frame = kPeriod; frame < 2 * kPeriod; ++frame) {
            move(frame);
            contacts.Step(scene);
        }
        // The count is read before the assertion, which keeps the test framework's own work out of
        // it.
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0);
    // Guards against an empty pass: zero allocations would prove little if no contact had been
    // reported. The counts cover both rounds.
    int told = 0;
    for (int i = 0; i < kShapes; i += 10) told += objects[i]->GetBehaviour<Counter>()->count;
    EXPECT_GT(told, 0);
}

}  // namespace
}  // namespace contacttest
