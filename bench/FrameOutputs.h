#pragma once

// What a frame of the game makes beside its step, as a window on a machine without a
// graphics card makes it: the picture, drawn by our window rasteriser into memory the size
// of the default window (540 x 960) with the game's UI laid out, and the sound, a frame's
// worth mixed each frame as the virtual device of a recording run mixes it (a sound card
// mixes on a thread of its own; here the mixing counts in the frame, as the heaviest case).

#include <memory>

namespace rt {
class World;
}

namespace bench {

class FrameOutputs final {
public:
    /// Becomes `world`'s audio output; the world must outlive it.
    explicit FrameOutputs(rt::World& world);
    ~FrameOutputs();
    FrameOutputs(const FrameOutputs&) = delete;
    FrameOutputs& operator=(const FrameOutputs&) = delete;

    /// Draws what the world shows now; returns the seconds it took.
    double Draw();
    /// The seconds spent mixing since the last call (inside the world's steps).
    double TakeMixing();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace bench
