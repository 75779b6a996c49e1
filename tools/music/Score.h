#pragma once

// A piece of music as the score reader leaves it: instruments with their settings, and an
// optional intro and a loop, each a set of tracks of notes placed on a grid of ticks.
// A whole note is `TicksPerWhole` ticks, so the lengths a score can write (down to a
// sixty-fourth, and triplets) are all whole numbers of ticks.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace music {

enum class Wave { Pulse, Triangle, Saw, Sine, Drums };

enum class Drum { Kick, Snare, Hat, OpenHat, Crash };

/// How one instrument sounds. Times are in seconds, levels from 0 to 1.
struct InstrumentSettings {
    Wave wave = Wave::Pulse;
    double duty = 0.5;
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.08;
    double volume = 0.5;
    /// Low-pass cutoff in Hz; 0 leaves the sound unfiltered.
    double cutoff = 0.0;
    double resonance = 0.2;
    /// How far the envelope opens the filter: the cutoff is multiplied by 1 + sweep * level.
    double sweep = 0.0;
    /// Cents between the two detuned copies of every note; 0 plays one copy.
    double chorus = 0.0;
    /// Depth in cents of the vibrato that sets in on held notes.
    double vibrato = 0.0;
    /// How much of the instrument goes to the piece's echo.
    double echo = 0.0;
};

/// One note, chord or drum hit. A tonal note carries MIDI pitches, a drum hit its drums.
struct Note {
    int start = 0;
    int length = 0;
    double velocity = 1.0;
    std::vector<int> pitches;
    std::vector<Drum> drums;
};

struct Track {
    std::string instrument;
    int ticks = 0;
    std::vector<Note> notes;
};

struct Section {
    int bars = 0;
    std::vector<Track> tracks;
};

struct Score {
    static constexpr int TicksPerWhole = 192;
    static constexpr int SampleRate = 48000;

    int tempo = 120;
    int beatsPerBar = 4;
    int beatUnit = 4;
    /// The echo's delay in ticks (0: no echo) and how much of it feeds back.
    int echoTicks = 0;
    double echoFeedback = 0.0;
    std::map<std::string, InstrumentSettings> instruments;
    std::optional<Section> intro;
    Section loop;

    int TicksPerBar() const { return beatsPerBar * TicksPerWhole / beatUnit; }
    /// Exact: the reader takes only tempos at which a bar is a whole number of samples.
    std::int64_t SamplesPerBar() const {
        return std::int64_t(SampleRate) * 60 * beatsPerBar * 4 / (std::int64_t(tempo) * beatUnit);
    }
    /// The first sample of a tick, counted from the start of its section.
    std::int64_t SampleAt(int tick) const { return tick * SamplesPerBar() / TicksPerBar(); }
};

}  // namespace music
