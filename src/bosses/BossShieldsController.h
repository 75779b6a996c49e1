#pragma once

#include <string>
#include <vector>

#include "runtime/scene/GameBehaviour.h"
#include "runtime/scene/Ref.h"

namespace game {

/// A boss's set of shields. The shields go strictly in the order of `bossShield` and share
/// one running life: a shot on any shield of the set wears down the current one, and when
/// that is used up it is removed and the next starts afresh with `shieldLife`.
class BossShieldsController : public rt::GameBehaviour {
public:
    /// The shields, in the order in which they are removed.
    std::vector<rt::ObjectRef> bossShield;
    /// The life of each shield.
    int shieldLife = 0;

    void Begin() override;
    void VisitFields(rt::FieldVisitor& v) override;

    /// Applies `damge` to the current shield; true when this hit used it up and removed it.
    /// Damage beyond a shield's life is not carried over; once every shield is gone a hit
    /// does nothing.
    virtual bool Hit(int damge);

    /// What a shield set lacks: a boss above it, and shields that all lie under that boss,
    /// each with a shape and the tag "BossShield".
    static std::vector<std::string> ObjectProblems(const BossShieldsController& shields);

private:
    int life = 0;
    int shieldIndex = 0;
};

}  // namespace game
