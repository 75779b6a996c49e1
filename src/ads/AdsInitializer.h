#pragma once

#include "runtime/reflect/DataAsset.h"

namespace rt {
struct AdServices;
struct Services;
}  // namespace rt

namespace game {

/// The start-up asset that hands the world's advert services to the advert managers. The
/// managers live as long as the world, so no scene can give them the services; the
/// application loads this asset before the first scene, and the managers take the services
/// from here when they are first read. Until it has been loaded (the tests of a scene on its
/// own) there are no services: no banner ever shows and every rewarded video is "not ready".
class AdsInitializer final : public rt::DataAsset {
public:
    void VisitFields(rt::FieldVisitor&) override {}
    /// Keeps the advert services of `services` for the managers of its world.
    void OnLoad(rt::Services& services) const override;

    /// The services handed over in the world of `runtime`, or null.
    static rt::AdServices* Services(rt::Services& runtime);
};

}  // namespace game
