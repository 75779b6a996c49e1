#pragma once

#include "runtime/reflect/DataAsset.h"

namespace game {

/// The start-up settings, loaded with the application: a rendering resolution that gives a
/// 9:16 play area about 1280 by 2280 pixels on any screen while keeping the screen's own
/// aspect ratio, and a single pointer, since the ship's steering and every button follow
/// one finger.
class ApplicationInitializer final : public rt::DataAsset {
public:
    static constexpr int TargetWidth = 1280;
    static constexpr int TargetHeight = 2280;
    static constexpr int PreferredRefreshRate = 60;

    void VisitFields(rt::FieldVisitor&) override {}
    /// Sets the resolution from the screen size and switches multi-touch off.
    void OnLoad(rt::Services& services) const override;
};

}  // namespace game
