#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Score.h"

namespace music {

/// Reads the text score format that assets/music/README.md describes into a `Score`. It
/// checks as it goes, so a score that reads is one the synthesiser can play: every note is
/// in range, every bar line falls on a bar, and every track fills its section to the bar.
class ScoreReader final {
public:
    /// Throws ScoreError at the first mistake, with its line and column.
    static Score Read(std::string_view text);

private:
    struct Token {
        std::string text;
        int line = 0;
        int column = 0;
    };
    /// What a run of note tokens remembers from one token to the next: the length a note
    /// without one takes, and the velocity.
    struct RunState {
        int length = Score::TicksPerWhole / 4;
        double velocity = 1.0;
    };
    struct OpenTrack {
        Track* track = nullptr;
        Token first;
    };

    static std::vector<Token> Split(std::string_view line, int lineNumber);
    static int ParseLength(const Token& token, std::string_view text);
    static double ParseNumber(const Token& token, std::string_view text, double low, double high);
    static int ParseInteger(const Token& token, std::string_view text, int low, int high);

    void ReadLine(const std::vector<Token>& tokens);
    void ReadTime(const std::vector<Token>& tokens);
    void ReadEcho(const std::vector<Token>& tokens);
    void ReadInstrument(const std::vector<Token>& tokens);
    void ReadPattern(const std::vector<Token>& tokens);
    void ReadSection(const std::vector<Token>& tokens);
    void ReadTrackLine(const std::vector<Token>& tokens);
    void CloseSection();
    void CheckHeaderIsOpen(const Token& token) const;

    /// Appends the notes of tokens [begin, end) to the track, transposed by `transpose`.
    void Expand(const std::vector<Token>& body, std::size_t begin, std::size_t end, RunState& state,
                Track& track, int transpose) const;
    void AddNote(const Token& token, const RunState& state, Track& track, int transpose) const;

    Score _score;
    Token _tempo;
    std::map<std::string, std::vector<Token>> _patterns;
    Section* _section = nullptr;
    Token _sectionToken;
    std::vector<OpenTrack> _openTracks;
};

}  // namespace music
