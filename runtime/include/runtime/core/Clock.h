#pragma once

namespace rt {

/// The frame clock. The platform hands it each frame's raw duration; the game reads the
/// scaled frame time and the scaled running time. A scale of 0 freezes every timer and
/// movement while the frame loop (and the UI) keeps running.
class Clock {
public:
    /// Longest frame the game ever sees, so a stall cannot teleport objects.
    static constexpr float MaxFrameTime = 0.1f;

    /// Starts a new frame that lasted `rawSeconds` of real time.
    void Advance(double rawSeconds);

    /// Scaled seconds of the current frame.
    float DeltaTime() const { return _deltaTime; }
    /// Unscaled seconds of the current frame, after the cap.
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    /// Scaled seconds since the application started.
    float Time() const { return static_cast<float>(_time); }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }

private:
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    double _time = 0.0;
    float _timeScale = 1.0f;
};

}  // namespace rt
