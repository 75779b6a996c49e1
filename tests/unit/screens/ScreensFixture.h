#pragma once

// Scenes built in code for the screen behaviours: a live scene whose services carry a mixer
// and a recording event log, a template store beside it, the game's screen classes
// registered, and a frame step with a chosen frame time. `FieldProbe` reads a behaviour's
// private fields through its field list, as the state dump does.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "runtime/audio/Mixer.h"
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
    rt::Registry registry;
    rt::Mixer mixer;
    rt::Services services;
    rt::Scene scene{services};
    rt::Scene templates{services, rt::Scene::Role::TemplateStore};
};

}  // namespace screenstest
