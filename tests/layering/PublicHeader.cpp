// Compiled as game code, this must build: the game sees the runtime's public headers.
#include "runtime/data/DataLoader.h"
