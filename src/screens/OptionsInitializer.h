#pragma once

#include "runtime/reflect/DataAsset.h"

namespace game {

/// Loaded with the application: reads the player's options from the record store and puts
/// them into effect before the first scene (see OptionsManager).
class OptionsInitializer final : public rt::DataAsset {
public:
    void VisitFields(rt::FieldVisitor&) override {}
    void OnLoad(rt::Services& services) const override;
};

}  // namespace game
