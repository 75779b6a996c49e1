#pragma once

namespace app {

/// Holds a few megabytes back for the moment the game runs out of memory: the first
/// allocation that fails hands them back and throws std::bad_alloc at once, so the unwinding
/// and the one-line report that follow have room. Without it a JSON value freed on the way
/// out, whose destructor allocates, would throw out of a destructor and abort the game.
/// Holding it again after it was spent holds a new one; a game short of memory from the start
/// holds a smaller one, or none.
void HoldMemoryInReserve();

}  // namespace app
