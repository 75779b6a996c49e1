/*
 * Turns score text into a Score in one pass from top to bottom, throwing a ScoreError at the first
 * mistake it meets. Read splits each line into tokens and ReadLine acts on the first word: header
 * settings go straight into the score, patterns are stored as unexpanded tokens, and track lines
 * go through Expand, which unrolls repeats and patterns and hands each note to AddNote. A track's
 * running tick count decides where its next note starts. Instruments and patterns must be written
 * before they are used, and a section is checked for full tracks when it closes.
 */
#include "ScoreReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <tuple>

#include "ScoreError.h"

namespace music {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsDrumLetter(char c) {
    return c == 'k' || c == 's' || c == 'h' || c == 'o' || c == 'x';
}

// The default stands for 'x': AddNote lets a letter through to here only after IsDrumLetter
// accepts it. A new drum needs its letter in both functions, or it would sound as a crash.
Drum DrumOf(char c) {
    switch (c) {
        case 'k':
            return Drum::Kick;
        case 's':
            return Drum::Snare;
        case 'h':
            return Drum::Hat;
        case 'o':
            return Drum::OpenHat;
        default:
            return Drum::Crash;
    }
}

// Gives a length in bars for error messages, without trailing zeros. With 192 ticks to the bar, 96
// ticks become "0.500000" and then "0.5 bars", while 192 become "1.000000", "1." and then "1 bar".
// The decimal point stops the trimming, so 10 bars keep their zero.
std::string Bars(int ticks, int ticksPerBar) {
    const double bars = double(ticks) / ticksPerBar;
    std::string text = std::to_string(bars);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + (bars == 1.0 ? " bar" : " bars");
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for a negative char, so bytes above 127 must be cast first.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

Score ScoreReader::Read(std::string_view text) {
    ScoreReader reader;
    int lineNumber = 0;
    std::size_t at = 0;
    // The last line need not end in a newline: `end` is then the text's size and `at` goes one
    // past it, which ends the loop. Empty text still counts as one line, so the error below has a
    // line to name.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        ++lineNumber;
        const auto tokens = Split(text.substr(at, end - at), lineNumber);
        if (!tokens.empty()) reader.ReadLine(tokens);
        at = end + 1;
    }
    // No further section line follows the last section, so its tracks are checked here. This also
    // clears the pointer into `_score` before the score is moved out.
    reader.CloseSection();
    // ReadSection takes at least 1 bar, so 0 can only mean that no loop was read.
    if (reader._score.loop.bars == 0)
        throw ScoreError(lineNumber, 1, "the score has no loop section");
    return std::move(reader._score);
}

// Cuts a line into tokens, each with its place for error messages. "[c4 d4]x2" gives "[", "c4",
// "d4" and "]x2". No token is ever empty, which lets the other methods look at a token's first
// character without a check.
std::vector<ScoreReader::Token> ScoreReader::Split(std::string_view line, int lineNumber) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        // Reached only where a token would begin, so "f#3" keeps its sharp while "c4 #quiet" ends
        // after c4.
        if (line[i] == '#') break;
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        const int column = int(i) + 1;
        if (line[i] == '[' || line[i] == '|') {
            tokens.push_back({std::string(1, line[i]), lineNumber, column});
            ++i;
            continue;
        }
        // A word runs to a space (a '#' inside it is a sharp); a ']' inside it starts a token of
        // its own, so
        // "[c4 d4]x2" reads as it looks.
        std::size_t end = i + 1;
        // A word that itself starts with ']' runs on through a later ']', so two closing repeats
        // need a space between them: "]x2 ]x4".
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])) &&
               line[end] != '[' && line[end] != '|' && (line[end] != ']' || line[i] == ']')) {
            ++end;
        }
        tokens.push_back({std::string(line.substr(i, end - i)), lineNumber, column});
        i = end;
    }
    return tokens;
}

// Adds up the lengths joined by '~' and returns ticks. "4~8." is 192 / 4 = 48, plus 192 / 8 = 24
// with a dotted half of 12, so 84. An empty term, as in "4~", fails to parse and is refused.
int ScoreReader::ParseLength(const Token& token, std::string_view text) {
    int total = 0;
    std::size_t at = 0;
    while (true) {
        const std::size_t end = std::min(text.find('~', at), text.size());
        std::string_view term = text.substr(at, end - at);
        const bool dotted = !term.empty() && term.back() == '.';
        if (dotted) term.remove_suffix(1);
        int divisor = 0;
        const auto [stop, error] = std::from_chars(term.data(), term.data() + term.size(), divisor);
        // Only divisors of 192 pass, so each length is a whole number of ticks: /3 is 64, while /5
        // is refused.
        if (error != std::errc() || stop != term.data() + term.size() || divisor <= 0 ||
            Score::TicksPerWhole % divisor != 0) {
            throw ScoreError(token.line, token.column,
                             "'" + std::string(term) +
                                 "' is not a note length (1, 2, 4, 8, 16, 32, 64, or 3, 6, 12, "
                                 "24, 48 for triplets)");
        }
        int ticks = Score::TicksPerWhole / divisor;
        if (dotted) {
            // A dot adds half the length, which an odd tick count cannot give exactly: /64 is 3
            // ticks.
            if (ticks % 2 != 0) {
                throw ScoreError(token.line, token.column,
                                 "a dotted /" + std::string(term) + " is too short to write");
            }
            ticks += ticks / 2;
        }
        total += ticks;
        if (end == text.size()) return total;
        at = end + 1;
    }
}

double ScoreReader::ParseNumber(const Token& token, std::string_view text, double low,
                                double high) {
    double value = 0.0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars also reads "inf" and "nan". A NaN would slip through the range check below,
    // since it compares false with both bounds, so it has to be stopped here.
    if (error != std::errc() || stop != text.data() + text.size() || !std::isfinite(value)) {
        throw ScoreError(token.line, token.column, "'" + std::string(text) + "' is not a number");
    }
    if (value < low || value > high) {
        throw ScoreError(token.line, token.column,
                         std::string(text) + " is outside " + std::to_string(low) + " to " +
                             std::to_string(high));
    }
    return value;
}

// Both bounds are included. A number too large for an int is reported as not whole, because
// std::from_chars fails on it. A leading '-' is read but a leading '+' is not, which Expand has to
// allow for when it reads a transposition.
int ScoreReader::ParseInteger(const Token& token, std::string_view text, int low, int high) {
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || stop != text.data() + text.size()) {
        throw ScoreError(token.line, token.column,
                         "'" + std::string(text) + "' is not a whole number");
    }
    if (value < low || value > high) {
        throw ScoreError(token.line, token.column,
                         std::string(text) + " is outside " + std::to_string(low) + " to " +
                             std::to_string(high));
    }
    return value;
}

void ScoreReader::ReadLine(const std::vector<Token>& tokens) {
    const Token& head = tokens.front();
    const auto wantArguments = [&](std::size_t count) {
        if (tokens.size() != count + 1) {
            throw ScoreError(head.line, head.column,
                             head.text + " takes " + std::to_string(count) +
                                 (count == 1 ? " value" : " values"));
        }
    };
    if (head.text == "tempo") {
        CheckHeaderIsOpen(head);
        wantArguments(1);
        _score.tempo = ParseInteger(tokens[1], tokens[1].text, 20, 400);
        // Kept so that ReadSection can point at the tempo line if the tempo turns out not to fit
        // the time signature.
        _tempo = tokens[1];
    } else if (head.text == "time") {
        CheckHeaderIsOpen(head);
        wantArguments(1);
        ReadTime(tokens);
    } else if (head.text == "echo") {
        CheckHeaderIsOpen(head);
        wantArguments(2);
        ReadEcho(tokens);
    } else if (head.text == "instrument") {
        CheckHeaderIsOpen(head);
        ReadInstrument(tokens);
    } else if (head.text == "pattern") {
        // Patterns skip the header check, so they may also be written between sections or between
        // track lines.
        ReadPattern(tokens);
    } else if (head.text == "section") {
        wantArguments(2);
        ReadSection(tokens);
    } else if (_score.instruments.contains(head.text)) {
        ReadTrackLine(tokens);
    } else {
        throw ScoreError(head.line, head.column,
                         "'" + head.text + "' is neither a setting nor an instrument");
    }
}

// Refuses a header setting once any section has begun, whether it is still open or already closed.
// A later tempo or time signature would change the bar length under notes already placed, and a
// new instrument would break the count ReadTrackLine reserves its track storage by.
void ScoreReader::CheckHeaderIsOpen(const Token& token) const {
    if (_section != nullptr || _score.loop.bars != 0 || _score.intro) {
        throw ScoreError(token.line, token.column,
                         token.text + " belongs before the first section");
    }
}

void ScoreReader::ReadTime(const std::vector<Token>& tokens) {
    const Token& value = tokens[1];
    const std::size_t slash = value.text.find('/');
    if (slash == std::string::npos) {
        throw ScoreError(value.line, value.column, "a time signature reads like 4/4");
    }
    _score.beatsPerBar = ParseInteger(value, std::string_view(value.text).substr(0, slash), 1, 16);
    _score.beatUnit = ParseInteger(value, std::string_view(value.text).substr(slash + 1), 1, 16);
    // These beats divide 192, so a bar is a whole number of ticks: 6/8 is 6 * 192 / 8 = 144.
    if (_score.beatUnit != 2 && _score.beatUnit != 4 && _score.beatUnit != 8) {
        throw ScoreError(value.line, value.column, "the beat is a /2, /4 or /8");
    }
}

void ScoreReader::ReadEcho(const std::vector<Token>& tokens) {
    const Token& delay = tokens[1];
    if (delay.text.empty() || delay.text[0] != '/') {
        throw ScoreError(delay.line, delay.column, "the echo's delay is a length such as /8.");
    }
    _score.echoTicks = ParseLength(delay, std::string_view(delay.text).substr(1));
    // Feedback has to stay below 1 for the echo to die away; the renderer derives its number of
    // passes over the loop from the logarithm of this value.
    _score.echoFeedback = ParseNumber(tokens[2], tokens[2].text, 0.0, 0.9);
}

// Reads "instrument name base setting=value ...". The base is a wave, which starts from the
// default settings, or an earlier instrument, whose settings are copied and then overridden. The
// result is stored only at the end, so the name cannot serve as its own base.
void ScoreReader::ReadInstrument(const std::vector<Token>& tokens) {
    if (tokens.size() < 3) {
        throw ScoreError(tokens[0].line, tokens[0].column,
                         "an instrument needs a name and a wave or another instrument");
    }
    const Token& name = tokens[1];
    // ReadLine tests for the setting words before it looks for instruments, so an instrument with
    // one of these names could never be given a track line.
    if (_score.instruments.contains(name.text) || name.text == "tempo" || name.text == "time" ||
        name.text == "echo" || name.text == "instrument" || name.text == "pattern" ||
        name.text == "section") {
        throw ScoreError(name.line, name.column, "'" + name.text + "' is already taken");
    }
    static const std::map<std::string, Wave> waves = {
        {"pulse", Wave::Pulse}, {"square", Wave::Pulse}, {"triangle", Wave::Triangle},
        {"saw", Wave::Saw},     {"sine", Wave::Sine},    {"drums", Wave::Drums}};
    InstrumentSettings settings;
    const Token& base = tokens[2];
    // Waves are looked up first, so an instrument that is itself called "saw" does not hide the
    // wave when used as a base.
    if (const auto wave = waves.find(base.text); wave != waves.end()) {
        settings.wave = wave->second;
    } else if (const auto other = _score.instruments.find(base.text);
               other != _score.instruments.end()) {
        settings = other->second;
    } else {
        throw ScoreError(base.line, base.column,
                         "'" + base.text +
                             "' is not a wave (pulse, square, triangle, saw, sine, drums) nor an "
                             "instrument above");
    }
    // Each entry points into the local `settings` and carries the range its value must keep to, so
    // ParseNumber's result lands directly in the right field.
    const std::map<std::string, std::tuple<double*, double, double>> fields = {
        {"duty", {&settings.duty, 0.01, 0.99}},
        {"attack", {&settings.attack, 0.0, 10.0}},
        {"decay", {&settings.decay, 0.0, 10.0}},
        {"sustain", {&settings.sustain, 0.0, 1.0}},
        {"release", {&settings.release, 0.0, 10.0}},
        {"volume", {&settings.volume, 0.0, 2.0}},
        {"cutoff", {&settings.cutoff, 0.0, 20000.0}},
        {"resonance", {&settings.resonance, 0.0, 0.95}},
        {"sweep", {&settings.sweep, 0.0, 50.0}},
        {"chorus", {&settings.chorus, 0.0, 100.0}},
        {"vibrato", {&settings.vibrato, 0.0, 200.0}},
        {"echo", {&settings.echo, 0.0, 1.0}}};
    for (std::size_t i = 3; i < tokens.size(); ++i) {
        const Token& setting = tokens[i];
        const std::size_t equals = setting.text.find('=');
        // Without an '=' the whole text is looked up, so a bare "volume" is found here and is
        // refused by the test on `equals`.
        const auto field = fields.find(setting.text.substr(0, equals));
        if (equals == std::string::npos || field == fields.end()) {
            throw ScoreError(setting.line, setting.column,
                             "'" + setting.text + "' is not a setting such as volume=0.5");
        }
        const auto [target, low, high] = field->second;
        *target =
            ParseNumber(setting, std::string_view(setting.text).substr(equals + 1), low, high);
    }
    // Runs after the settings are read, so a duty given on a "square" line gives way to 0.5. An
    // instrument based on this one may still set its own.
    if (settings.wave == Wave::Pulse && base.text == "square") settings.duty = 0.5;
    _score.instruments[name.text] = settings;
}

// Stores the pattern's tokens as written; its notes are parsed each time a track plays it, since
// their place and transposition depend on the track.
void ScoreReader::ReadPattern(const std::vector<Token>& tokens) {
    if (tokens.size() < 3) {
        throw ScoreError(tokens[0].line, tokens[0].column, "a pattern needs a name and notes");
    }
    const Token& name = tokens[1];
    if (_patterns.contains(name.text)) {
        throw ScoreError(name.line, name.column, "pattern '" + name.text + "' is already written");
    }
    std::vector<Token> body(tokens.begin() + 2, tokens.end());
    for (const Token& token : body) {
        if (token.text[0] != '@') continue;
        // Takes the name between '@' and any transposition: "@riff+12" gives "riff". As the new
        // pattern is stored only after this loop, it can refer neither to itself nor to a later
        // one, and that is what guarantees that Expand's recursion ends.
        const std::string used = token.text.substr(1, token.text.find_first_of("+-") - 1);
        if (!_patterns.contains(used)) {
            throw ScoreError(token.line, token.column,
                             "pattern '" + used + "' is not written above this one");
        }
    }
    _patterns[name.text] = std::move(body);
}

void ScoreReader::ReadSection(const std::vector<Token>& tokens) {
    // The section before must be checked while `_section` and `_sectionToken` still describe it.
    CloseSection();
    const Token& name = tokens[1];
    const int bars = ParseInteger(tokens[2], tokens[2].text, 1, 1000);
    // Tests the division in Score::SamplesPerBar for a remainder. In 4/4 at tempo 120 it is
    // 46080000 / 480 = 96000 samples exactly; at 130 it is 46080000 / 520, which leaves a
    // remainder and is refused.
    if (std::int64_t(Score::SampleRate) * 60 * _score.beatsPerBar * 4 %
            (std::int64_t(_score.tempo) * _score.beatUnit) !=
        0) {
        // Lines count from 1, so a line of 0 means the score set no tempo, and the section's name
        // is blamed instead.
        const Token& at = _tempo.line != 0 ? _tempo : name;
        throw ScoreError(at.line, at.column,
                         "at tempo " + std::to_string(_score.tempo) +
                             " a bar is not a whole number of samples, so the loop could not "
                             "meet its start exactly (try 72, 80, 90, 96, 100, 120, 125, 128, "
                             "144, 150, 160 or 180)");
    }
    if (name.text == "intro") {
        if (_score.intro || _score.loop.bars != 0) {
            throw ScoreError(name.line, name.column, "the intro comes once, before the loop");
        }
        _score.intro.emplace();
        _section = &*_score.intro;
    } else if (name.text == "loop") {
        if (_score.loop.bars != 0) {
            throw ScoreError(name.line, name.column, "the score already has its loop");
        }
        _section = &_score.loop;
    } else {
        throw ScoreError(name.line, name.column, "a section is the intro or the loop");
    }
    _section->bars = bars;
    _sectionToken = name;
}

// Checks that each track fills the section exactly, neither short nor over, and reports a mismatch
// at the track's first line. Does nothing when no section is open, as before the first one.
void ScoreReader::CloseSection() {
    if (_section == nullptr) return;
    const int ticks = _section->bars * _score.TicksPerBar();
    for (const OpenTrack& open : _openTracks) {
        if (open.track->ticks != ticks) {
            throw ScoreError(open.first.line, open.first.column,
                             "track '" + open.track->instrument + "' fills " +
                                 Bars(open.track->ticks, _score.TicksPerBar()) + " of the " +
                                 _sectionToken.text + "'s " + Bars(ticks, _score.TicksPerBar()));
        }
    }
    _openTracks.clear();
    _section = nullptr;
}

void ScoreReader::ReadTrackLine(const std::vector<Token>& tokens) {
    const Token& head = tokens.front();
    if (_section == nullptr) {
        throw ScoreError(head.line, head.column, "notes belong inside a section");
    }
    // Further lines for the same instrument carry on its track from the tick where the last line
    // stopped, so a long part can be split over several lines.
    auto open = std::find_if(_openTracks.begin(), _openTracks.end(),
                             [&](const OpenTrack& o) { return o.track->instrument == head.text; });
    if (open == _openTracks.end()) {
        // Tracks are kept by pointer while the section is open, so their storage is set
        // aside up front: a section never has more tracks than the score has instruments.
        _section->tracks.reserve(_score.instruments.size());
        _section->tracks.push_back(Track{head.text, 0, {}});
        _openTracks.push_back({&_section->tracks.back(), head});
        open = std::prev(_openTracks.end());
    }
    // A new state per line: a length or velocity set on one line does not carry over to the next.
    RunState state;
    Expand(tokens, 1, tokens.size(), state, *open->track, 0);
}

// Plays the tokens from `begin` up to `end` into the track. `state` is shared with the repeats
// inside, so a length carries from one round into the next: with 48 ticks in force, "[c4 d4/8]x2"
// starts its notes at 0, 48, 72 and 96, because the second c4 keeps the /8 of the d4 before it.
void ScoreReader::Expand(const std::vector<Token>& body, std::size_t begin, std::size_t end,
                         RunState& state, Track& track, int transpose) const {
    for (std::size_t i = begin; i < end; ++i) {
        const Token& token = body[i];
        if (token.text == "[") {
            // Finds the matching ']' by counting nested brackets. The search stops at `end`, so a
            // repeat must close on the line, or in the pattern, where it opened.
            std::size_t close = i + 1;
            for (int depth = 1; close < end; ++close) {
                if (body[close].text == "[") ++depth;
                if (body[close].text[0] == ']' && --depth == 0) break;
            }
            if (close >= end) throw ScoreError(token.line, token.column, "this [ is never closed");
            const Token& closing = body[close];
            if (closing.text.size() < 3 || closing.text[1] != 'x') {
                throw ScoreError(closing.line, closing.column,
                                 "a repeat closes with ]x and its count, such as ]x4");
            }
            const int count =
                ParseInteger(closing, std::string_view(closing.text).substr(2), 1, 256);
            for (int n = 0; n < count; ++n) Expand(body, i + 1, close, state, track, transpose);
            // Resumes after the closing token. A ']' that the loop meets directly therefore has no
            // partner, which the next branch reports.
            i = close;
        } else if (token.text[0] == ']') {
            throw ScoreError(token.line, token.column, "this ] has no [ before it");
        } else if (token.text == "|") {
            const int bar = _score.TicksPerBar();
            // A bar line takes no time and only checks the count so far. Ticks run from the
            // section's start, so a bar line inside a pattern depends on where the pattern is
            // played.
            if (track.ticks % bar != 0) {
                throw ScoreError(token.line, token.column,
                                 "bar line " + Bars(track.ticks % bar, bar) +
                                     " into a bar (after " + Bars(track.ticks, bar) + ")");
            }
        } else if (token.text[0] == '@') {
            const std::size_t sign = token.text.find_first_of("+-", 1);
            const std::string name = token.text.substr(1, sign - 1);
            const auto pattern = _patterns.find(name);
            if (pattern == _patterns.end()) {
                throw ScoreError(token.line, token.column, "no pattern '" + name + "'");
            }
            // The '+' is skipped because ParseInteger does not read one, while the '-' is kept as
            // the number's sign.
            const int shift =
                sign == std::string::npos
                    ? 0
                    : ParseInteger(token,
                                   std::string_view(token.text)
                                       .substr(token.text[sign] == '+' ? sign + 1 : sign),
                                   -48, 48);
            // A pattern starts from the default length and velocity and leaves the caller's
            // unchanged. Transpositions add up: a pattern played at +12 inside one played at -5
            // sounds 7 semitones higher.
            RunState fresh;
            Expand(pattern->second, 0, pattern->second.size(), fresh, track, transpose + shift);
        } else if (token.text[0] == 'v' && token.text.size() > 1 && IsDigit(token.text[1])) {
            state.velocity =
                ParseInteger(token, std::string_view(token.text).substr(1), 0, 100) / 100.0;
        } else {
            const std::size_t slash = token.text.find('/');
            if (slash != std::string::npos) {
                // Set before AddNote, so it applies to this note and to those after it until
                // another length is written.
                state.length = ParseLength(token, std::string_view(token.text).substr(slash + 1));
            }
            AddNote(token, state, track, transpose);
        }
    }
}

// Adds one note, chord, drum hit or rest at the track's current tick. Parts joined by '+' sound
// together, and letters may be in either case. For drums the length only moves the track on, and
// the transposition is ignored.
void ScoreReader::AddNote(const Token& token, const RunState& state, Track& track,
                          int transpose) const {
    const std::string head = Lower(token.text.substr(0, token.text.find('/')));
    const bool drums = _score.instruments.at(track.instrument).wave == Wave::Drums;
    Note note{track.ticks, state.length, state.velocity, {}, {}};
    // Moves the track on before the test for a rest, since a rest is nothing but this step.
    track.ticks += state.length;
    if (head == "r") return;
    std::size_t at = 0;
    // Running up to the size itself means that a trailing '+', as in "c4+", yields an empty part,
    // which is refused.
    while (at <= head.size()) {
        const std::size_t end = std::min(head.find('+', at), head.size());
        const std::string_view part = std::string_view(head).substr(at, end - at);
        at = end + 1;
        if (drums) {
            if (part.size() != 1 || !IsDrumLetter(part[0])) {
                throw ScoreError(token.line, token.column,
                                 "'" + std::string(part) +
                                     "' is not a drum (k kick, s snare, h hat, o open hat, "
                                     "x crash) or r");
            }
            note.drums.push_back(DrumOf(part[0]));
            continue;
        }
        static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
        if (part.size() < 2 || part[0] < 'a' || part[0] > 'g') {
            throw ScoreError(token.line, token.column,
                             "'" + std::string(part) + "' is not a note such as c4, f#3 or bb2");
        }
        int pitch = semitones[part[0] - 'a'];
        std::size_t digits = 1;
        // The length test tells the note b from a flat: "b2" is a plain b, while "bb2" is b flat.
        if (part.size() > 2 && (part[1] == '#' || part[1] == 'b')) {
            pitch += part[1] == '#' ? 1 : -1;
            digits = 2;
        }
        const int octave = ParseInteger(token, part.substr(digits), 0, 8);
        // Octave numbers put c4 at MIDI pitch 60: 0 + 5 * 12. "bb2" comes to 11 - 1 + 3 * 12 = 46.
        pitch += (octave + 1) * 12 + transpose;
        if (pitch < 12 || pitch > 120) {
            throw ScoreError(token.line, token.column,
                             "'" + std::string(part) + "' is out of range after transposing");
        }
        note.pitches.push_back(pitch);
    }
    track.notes.push_back(std::move(note));
}

}  // namespace music
