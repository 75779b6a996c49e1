#pragma once

#include "runtime/ads/HouseVideoService.h"
#include "runtime/scene/GameBehaviour.h"

namespace rt {

/// The behaviour at the root of the overlay's UI tree: the target of its skip button.
class OverlayController final : public GameBehaviour {
public:
    HouseVideoService* video = nullptr;

    /// Ends the house video early, when skipping is allowed.
    void SkipVideo() {
        if (video != nullptr) video->Skip();
    }
};

}  // namespace rt
