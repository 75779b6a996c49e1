#pragma once

#include "runtime/reflect/DataAsset.h"

namespace rt {
struct AdServices;
}

namespace game {

/// The start-up asset that hands the application's advert services to the advert managers.
/// The managers are plain objects living for the whole process, so no scene can give them
/// the services; the application loads this asset before the first scene, and the managers
/// take the services from here when they are first read. Until it has been loaded (the
/// tests of a scene on its own) there are no services: no banner ever shows and every
/// rewarded video is "not ready".
class AdsInitializer final : public rt::DataAsset {
public:
    void VisitFields(rt::FieldVisitor&) override {}
    /// Keeps the advert services of `services` for the managers; they must outlive the
    /// managers' use of them (the application's services live until the process ends).
    void OnLoad(rt::Services& services) const override;

    /// The services the application handed over last, or null.
    static rt::AdServices* Services() { return _services; }

private:
    static inline rt::AdServices* _services = nullptr;
};

}  // namespace game
