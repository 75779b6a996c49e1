#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ScoreError.h"
#include "ScoreReader.h"

namespace music {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The literal tick counts in these tests rest on 192 ticks to a whole note, so a quarter is 48, an
// eighth 24 and a sixteenth 12.
constexpr int Quarter = Score::TicksPerWhole / 4;
constexpr int Eighth = Quarter / 2;

const std::string Header =
    "tempo 150\n"
    "time 4/4\n"
    "instrument lead pulse duty=0.25 volume=0.3\n"
    "instrument drums drums\n";

std::vector<int> Starts(const Track& track) {
    std::vector<int> starts;
    for (const Note& note : track.notes) starts.push_back(note.start);
    return starts;
}

TEST(ScoreReaderTest, ReadsHeaderInstrumentsAndSections) {
    const Score score = ScoreReader::Read(
        "# a comment line\n"
        "tempo 160   # and one after a value\n"
        "time 3/4\n"
        "echo /8. 0.3\n"
        "instrument lead saw cutoff=1200 chorus=10 echo=0.4\n"
        "instrument soft lead volume=0.1\n"
        "instrument sq square duty=0.2\n"
        "section intro 1\n"
        "lead c4/2.\n"
        "section loop 2\n"
        "lead c4/2. | r/2.\n");
    EXPECT_EQ(score.tempo, 160);
    EXPECT_EQ(score.beatsPerBar, 3);
    EXPECT_EQ(score.TicksPerBar(), 3 * Quarter);
    // One beat at tempo 160 is 48000 * 60 / 160 = 18000 samples, so a bar of three is 54000.
    EXPECT_EQ(score.SamplesPerBar(), 48000 * 60 * 3 / 160);
    // The dot adds half the eighth again: 24 * 3 / 2 = 36 ticks.
    EXPECT_EQ(score.echoTicks, Eighth * 3 / 2);
    EXPECT_DOUBLE_EQ(score.echoFeedback, 0.3);
    // A copied instrument keeps what it does not change; a square is a pulse of half duty.
    const InstrumentSettings& soft = score.instruments.at("soft");
    EXPECT_EQ(soft.wave, Wave::Saw);
    EXPECT_DOUBLE_EQ(soft.cutoff, 1200.0);
    EXPECT_DOUBLE_EQ(soft.volume, 0.1);
    // The text asks for duty=0.2, and the square's fixed duty wins over it.
    EXPECT_DOUBLE_EQ(score.instruments.at("sq").duty, 0.5);
    ASSERT_TRUE(score.intro.has_value());
    EXPECT_EQ(score.intro->bars, 1);
    EXPECT_EQ(score.loop.bars, 2);
    // The rest takes a place but makes no note.
    ASSERT_EQ(score.loop.tracks.size(), 1u);
    EXPECT_EQ(score.loop.tracks[0].notes.size(), 1u);
}

TEST(ScoreReaderTest, ReadsNotesLengthsChordsRepeatsAndPatterns) {
    // Each lead line fills one 4/4 bar of 192 ticks. The first adds 36 + 12, a chord of 48, a tie
    // of 24 + 12 with a rest of 12, and a last 48. Pattern "up" is 24 + 24 + 48 = 96, because e4
    // carries on the eighth of c4, so "twice" makes 192. The drum line is 6 * 4 * 24 = 576, the
    // same three bars.
    const Score score = ScoreReader::Read(Header +
                                          "pattern up c4/8 e4 v50 g4/4\n"
                                          "pattern twice [@up]x2\n"
                                          "section loop 3\n"
                                          "lead C#4/8. db4/16 e4+g4/4 Bb3/8~16 r/16 f#5/4 |\n"
                                          "lead @twice+12 |\n"
                                          "lead [b2/8]x3 v70 c8/8 a0/2\n"
                                          "drums [k+h/8 h s h]x6\n");
    const Track& lead = score.loop.tracks[0];
    std::vector<std::vector<int>> pitches;
    std::vector<int> lengths;
    std::vector<double> velocities;
    for (const Note& note : lead.notes) {
        pitches.push_back(note.pitches);
        lengths.push_back(note.length);
        velocities.push_back(note.velocity);
    }
    // c4 is 60, so C#4 and db4 both give 61, and c8, four octaves up, gives 108. A chord is one
    // note with several pitches, which is why e4+g4 takes a single place.
    EXPECT_THAT(pitches,
                ElementsAre(ElementsAre(61), ElementsAre(61), ElementsAre(64, 67), ElementsAre(58),
                            ElementsAre(78),
                            // the patterns, an octave up, twice
                            ElementsAre(72), ElementsAre(76), ElementsAre(79), ElementsAre(72),
                            ElementsAre(76), ElementsAre(79), ElementsAre(47), ElementsAre(47),
                            ElementsAre(47), ElementsAre(108), ElementsAre(21)));
    // Rests have no entry here, while a tie is one note with the summed length: Bb3/8~16 is 24 +
    // 12 = 36.
    EXPECT_THAT(lengths,
                ElementsAre(36, 12, 48, 36, 48, 24, 24, 48, 24, 24, 48, 24, 24, 24, 24, 96));
    // A velocity holds to the end of its line or pattern; each starts again at 100.
    EXPECT_THAT(velocities, ElementsAre(1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.5, 1.0, 1.0, 0.5, 1.0,
                                        1.0, 1.0, 0.7, 0.7));
    // The tied note and the rest after it push the next note on by their whole length.
    EXPECT_EQ(lead.notes[4].start, 36 + 12 + 48 + 36 + 12);
    EXPECT_EQ(lead.ticks, 3 * 4 * Quarter);
    const Track& drums = score.loop.tracks[1];
    EXPECT_THAT(drums.notes[0].drums, ElementsAre(Drum::Kick, Drum::Hat));
    EXPECT_THAT(drums.notes[2].drums, ElementsAre(Drum::Snare));
    // Index 5 is the second hit of the second round: four eighths for the first round and one
    // more, 120 ticks.
    EXPECT_EQ(Starts(drums)[5], 5 * Eighth);
}

TEST(ScoreReaderTest, LinesOfOneInstrumentFollowOnAndLengthsStartAtAQuarter) {
    const Score score = ScoreReader::Read(Header +
                                          "section loop 1\n"
                                          "lead c4/8 d4\n"
                                          "lead e4 f4 g4/16 a4 b4 c5\n");
    ASSERT_EQ(score.loop.tracks.size(), 1u);
    // d4 takes over the eighth from c4, but e4 opens a new line and goes back to a quarter. That
    // line begins at 48, where the first one stopped, and the notes after g4 keep its sixteenth,
    // so they start 12 ticks apart.
    EXPECT_THAT(Starts(score.loop.tracks[0]), ElementsAre(0, 24, 48, 96, 144, 156, 168, 180));
}

// One faulty score and the error it must give. The label also becomes part of the test name, so
// two labels must still differ once their other characters are replaced by underscores.
struct Mistake {
    const char* what;
    std::string text;
    int line;
    // Counted from 1, as the line is. In "lead c4/2 h4/2" the first note starts in column 6 and
    // the bad h4 in column 11.
    int column;
    const char* message;
};

class ScoreReaderMistakeTest : public testing::TestWithParam<Mistake> {};

TEST_P(ScoreReaderMistakeTest, IsReportedWhereItIs) {
    const Mistake& mistake = GetParam();
    try {
        ScoreReader::Read(mistake.text);
        FAIL() << "no error for " << mistake.what;
    } catch (const ScoreError& error) {
        EXPECT_EQ(error.Line(), mistake.line) << error.what();
        EXPECT_EQ(error.Column(), mistake.column) << error.what();
        EXPECT_THAT(error.what(), HasSubstr(mistake.message));
        // The message has to carry the position as well as the accessors, for example "6:11:" for
        // the bad pitch.
        EXPECT_THAT(error.what(), HasSubstr(std::to_string(mistake.line) + ":" +
                                            std::to_string(mistake.column) + ":"));
    }
}

// The header takes 4 lines, so the notes below it are on line 6.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, ScoreReaderMistakeTest,
    testing::Values(
        Mistake{"unknown word", Header + "section loop 1\nflute c4/1\n", 6, 1, "'flute'"},
        Mistake{"bad pitch", Header + "section loop 1\nlead c4/2 h4/2\n", 6, 11, "not a note"},
        Mistake{"octave out of range", Header + "section loop 1\nlead c9/1\n", 6, 6, "outside"},
        Mistake{"bad length", Header + "section loop 1\nlead c4/5\n", 6, 6, "not a note length"},
        Mistake{"dot too short", Header + "section loop 1\nlead c4/64.\n", 6, 6, "too short"},
        Mistake{"misplaced bar line", Header + "section loop 2\nlead c4/2 c4/4 | c4/4 c4/1\n", 6,
                16, "bar line 0.75 bars into a bar"},
        Mistake{"short track", Header + "section loop 2\nlead c4/1\ndrums k/1 k/1\n", 6, 1,
                "track 'lead' fills 1 bar of the loop's 2 bars"},
        Mistake{"unclosed repeat", Header + "section loop 1\nlead [c4/4 d4\n", 6, 6,
                "never closed"},
        Mistake{"repeat without count", Header + "section loop 1\nlead [c4/2]\n", 6, 11, "]x4"},
        Mistake{"stray bracket", Header + "section loop 1\nlead c4/1 ]x2\n", 6, 11, "no ["},
        Mistake{"unknown pattern", Header + "section loop 1\nlead @riff\n", 6, 6,
                "no pattern 'riff'"},
        Mistake{"pattern used before it is written", Header + "pattern a @b\n", 5, 11,
                "'b' is not written above"},
        Mistake{"note on the drums", Header + "section loop 1\ndrums c4/1\n", 6, 7, "not a drum"},
        Mistake{"drum on a tonal instrument", Header + "section loop 1\nlead k/1\n", 6, 6,
                "not a note"},
        Mistake{"tempo off the sample grid", "tempo 140\nsection loop 1\n", 1, 7,
                "not a whole number of samples"},
        Mistake{"header after a section", Header + "section loop 1\nlead c4/1\ntempo 120\n", 7, 1,
                "before the first"},
        Mistake{"unknown setting", "instrument a saw wobble=2\n", 1, 18, "not a setting"},
        Mistake{"setting out of range", "instrument a saw resonance=1.5\n", 1, 18, "outside"},
        Mistake{"unknown wave", "instrument a organ\n", 1, 14, "not a wave"},
        Mistake{"two loops", Header + "section loop 1\nsection loop 1\n", 6, 9,
                "already has its loop"},
        Mistake{"intro after the loop", Header + "section loop 1\nsection intro 1\n", 6, 9,
                "before the loop"},
        Mistake{"no loop", Header + "section intro 1\n", 6, 1, "no loop section"},
        Mistake{"notes outside a section", Header + "lead c4/1\n", 5, 1, "inside a section"}),
    [](const testing::TestParamInfo<Mistake>& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            // GoogleTest names take letters, digits and underscores, so "bad pitch" becomes
            // "bad_pitch". The cast is needed because isalnum is undefined for negative values
            // other than EOF, which a plain char can hold.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

}  // namespace
}  // namespace music
