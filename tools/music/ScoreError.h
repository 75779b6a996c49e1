#pragma once

#include <stdexcept>
#include <string>

namespace music {

/// A mistake in a score, placed at the line and column (both from 1) where it was found so
/// that the person editing the score can go straight to it.
class ScoreError final : public std::runtime_error {
public:
    ScoreError(int line, int column, const std::string& message)
        : std::runtime_error(std::to_string(line) + ":" + std::to_string(column) + ": " + message),
          _line(line),
          _column(column) {}

    int Line() const { return _line; }
    int Column() const { return _column; }

private:
    int _line;
    int _column;
};

}  // namespace music
