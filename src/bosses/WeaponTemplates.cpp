/*
 * Puts what is wrong with a boss's weapon or preliminary template into words, one text per fault.
 * For weapons the header's CheckWeaponTemplate decides pass or fail and calls here only for the
 * wording; for preliminaries the test and the wording are both done here. No state is kept between
 * calls.
 */
#include "bosses/WeaponTemplates.h"

#include "game/ExplosionController.h"
#include "runtime/render/SpriteAnimation.h"

namespace game {

namespace {

// The method of ExplosionController that removes its object, as animations name it.
constexpr const char* RemoveMethod = "OnAnimationEventFinish";

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

}  // namespace

std::string WeaponTemplateProblem(const rt::TemplateRef& weapon, const char* field,
                                  const char* className) {
    // The caller has already found a fault, so two cases remain: no root, or a root without the
    // behaviour.
    if (weapon.root == nullptr) {
        return std::string(field) + " names no template carrying a " + className;
    }
    return std::string(field) + ": the template " + Quoted(weapon.name) + " carries no " +
           className;
}

std::vector<std::string> CheckPreliminaryTemplate(const rt::TemplateRef& preliminary,
                                                  const char* field) {
    const rt::SceneObject* root = preliminary.root;
    if (root == nullptr) {
        return {std::string(field) + " names no template carrying an ExplosionController"};
    }
    // From here faults are collected, so a template lacking both controller and fitting animation
    // yields two entries.
    std::vector<std::string> problems;
    const std::string named = std::string(field) + ": the template " + Quoted(preliminary.name);
    if (root->GetBehaviour<ExplosionController>() == nullptr) {
        problems.push_back(named + " carries no ExplosionController to remove it");
    }
    const rt::SpriteAnimation* animation = root->GetComponent<rt::SpriteAnimation>();
    // The rate test is written as a negation so that a NaN rate, which fails every comparison, is
    // refused along with zero and negative ones.
    if (animation == nullptr || animation->loop || animation->frames.empty() ||
        !(animation->framesPerSecond > 0.0f) || animation->endMethod != RemoveMethod) {
        problems.push_back(named + " has no animation that ends by calling " +
                           std::string(RemoveMethod));
    }
    return problems;
}

}  // namespace game
