#pragma once

#include "runtime/core/Clock.h"
#include "runtime/core/EventLog.h"
#include "runtime/core/Input.h"
#include "runtime/core/InstanceStore.h"
#include "runtime/core/Random.h"

namespace rt {

struct AdServices;
class Camera;
class Registry;
class Mixer;
class RecordStore;
class Platform;

/// What a running game offers its behaviours besides the scene: the clock, the random
/// source, input, the event log, the game's singletons, and the services the world wires
/// in. The pointers are empty in tests that do not need them.
struct Services {
    Clock clock;
    Random random;
    Input input;
    EventLog events;
    InstanceStore instances;
    const Registry* registry = nullptr;
    const Camera* camera = nullptr;
    Mixer* mixer = nullptr;
    RecordStore* records = nullptr;
    Platform* platform = nullptr;
    AdServices* ads = nullptr;
};

}  // namespace rt
