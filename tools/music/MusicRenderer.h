#pragma once

// How a score becomes samples. The loop is rendered with every note and drum ringing out
// in full past its end, and what rings past the end is added back onto its start: played
// over and over, the loop then sounds as one unbroken performance, with no tail cut at the
// seam. The echo is worked out the same way, as the steady echo of a loop that has been
// playing for a while, so the echoes of the last bars are heard over the first. The intro
// plays only once and leads straight into the loop, so its notes are let go in time to be
// silent at its end, and its last moments cross over into the loop's last moments, so it
// meets the loop's start as smoothly as the loop meets itself.

#include <vector>

#include "Score.h"

namespace music {

/// Renders a score's intro and loop as mono samples at `Score::SampleRate`.
class MusicRenderer final {
public:
    struct Clips {
        std::vector<float> intro;
        std::vector<float> loop;
    };

    /// The clips at the levels the score's volumes give them.
    static Clips Render(const Score& score);
    /// Levels intro and loop by one gain, so every piece sits alike under the effects: the
    /// loop's loudness is brought to one level, unless that would take a peak above -3 dBFS.
    static void Level(Clips& clips);

private:
    static std::vector<float> RenderSection(const Score& score, const Section& section, bool loops);
    static void AddEcho(const Score& score, std::vector<float>& dry, const std::vector<float>& send,
                        bool loops);
};

}  // namespace music
