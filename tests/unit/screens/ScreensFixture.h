#pragma once

// Scenes built in code for the screen behaviours: a live scene whose services carry a mixer
// and a recording event log, a template store beside it, the game's screen classes
// registered, and a frame step with a chosen frame time. `FieldProbe` reads a behaviour's
// private fields through its field list, as the state dump does; `ClipFieldWriter` fills
// its clip arrays as the loader does.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/audio/Mixer.h"
#include "runtime/reflect/ClipRef.h"
#include "runtime/reflect/Registry.h"
#include "runtime/scene/Scene.h"
#include "screens/ScreenBehaviours.h"

namespace screenstest {

/// The top-level numbers and enum names of a behaviour's fields.
class FieldProbe final : public rt::FieldVisitorBase {
public:
    explicit FieldProbe(rt::GameBehaviour& behaviour) { behaviour.VisitFields(*this); }

    std::map<std::string, float> numbers;
    std::map<std::string, std::string> enums;

    void Value(int& value) override { Store(static_cast<float>(value)); }
    void Value(float& value) override { Store(value); }
    void EnumValue(int& ordinal, std::span<const char* const> names) override {
        if (_depth == 1) enums[_field] = names[static_cast<std::size_t>(ordinal)];
    }

protected:
    bool EnterField(std::string_view name) override {
        if (++_depth == 1) _field = name;
        return true;
    }
    void LeaveField() override { --_depth; }

private:
    void Store(float value) {
        if (_depth == 1) numbers[_field] = value;
    }

    int _depth = 0;
    std::string _field;
};

/// Writes clip arrays into the fields named in `clips`, as the loader would from data.
class ClipFieldWriter final : public rt::FieldVisitorBase {
public:
    using Clips = std::map<std::string, std::vector<rt::ClipRef>>;

    ClipFieldWriter(rt::GameBehaviour& behaviour, Clips clips) : _clips(std::move(clips)) {
        behaviour.VisitFields(*this);
    }

    void Value(rt::ClipRef& value) override { value = _clips.at(_field)[_element]; }

protected:
    bool EnterField(std::string_view name) override {
        _field = name;
        return _clips.contains(_field);
    }
    std::size_t EnterArray(std::size_t) override { return _clips.at(_field).size(); }
    void EnterElement(std::size_t index) override { _element = index; }

private:
    Clips _clips;
    std::string _field;
    std::size_t _element = 0;
};

/// A clip of `seconds` holding `level` on both channels throughout, named after its level.
inline rt::ClipRef ConstantClip(double seconds, float level) {
    const auto frames = static_cast<std::size_t>(seconds * rt::AudioClip::SampleRate + 0.5);
    return {std::to_string(level),
            std::make_shared<const rt::AudioClip>(std::vector<float>(frames * 2, level))};
}

/// The member name of the enum field `field` of `behaviour` ("_status").
inline std::string EnumField(rt::GameBehaviour& behaviour, const std::string& field) {
    return FieldProbe(behaviour).enums.at(field);
}

class ScreensFixture : public ::testing::Test {
protected:
    ScreensFixture() {
        services.registry = &registry;
        services.mixer = &mixer;
        services.events.SetRecording(true);
        game::RegisterScreenBehaviours(registry);
    }

    /// Frame steps 3, 4 and 6 with a frame time of `dt` seconds times `timeScale`. The clock
    /// caps raw frames at 0.1 s, so a longer frame is made of a capped one and a scale.
    void Frame(double dt = 1.0 / 60.0) {
        const double raw = std::min(dt, double{rt::Clock::MaxFrameTime});
        services.clock.SetTimeScale(timeScale * static_cast<float>(dt / raw));
        services.clock.Advance(raw);
        scene.BeginStep();
        scene.TickStep();
        scene.RemovalStep();
    }

    float timeScale = 1.0f;
    /// Mixes `frames` frames and returns the left channel.
    std::vector<float> Mix(std::size_t frames) {
        std::vector<float> stereo(frames * 2);
        mixer.Mix(stereo.data(), frames);
        std::vector<float> left(frames);
        for (std::size_t i = 0; i < frames; ++i) left[i] = stereo[i * 2];
        return left;
    }

    rt::Registry registry;
    rt::Mixer mixer;
    rt::Services services;
    rt::Scene scene{services};
    rt::Scene templates{services, rt::Scene::Role::TemplateStore};
};

}  // namespace screenstest
