// Compiled as game code, this must build: the game sees the runtime's public headers.
#include "runtime/scene/Scene.h"
#include "runtime/world/World.h"
