#pragma once

#include <string>
#include <vector>

#include "runtime/scene/GameBehaviour.h"
#include "runtime/scene/TemplateRef.h"

namespace game {

/// The marker that brings a stage's boss: it rides the ground unseen and, once carried to
/// the top border, clones the boss into the sky layer and removes itself.
class BossManager final : public rt::GameBehaviour {
public:
    /// Hides the marker.
    void Begin() override;
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

    /// What a marker lacks: a boss to bring.
    static std::vector<std::string> ObjectProblems(const BossManager& marker);

private:
    rt::TemplateRef _bossTemplate;
};

}  // namespace game
