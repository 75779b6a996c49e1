#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>
#include <string_view>

namespace app {
namespace {

template <class T>
T ParseNumber(const std::string& option, const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end) {
        throw CommandLineError(option + ": not a number: '" + text + "'");
    }
    return value;
}

long long ParseCount(const std::string& option, const std::string& text, long long minimum) {
    const long long value = ParseNumber<long long>(option, text);
    if (value < minimum) {
        throw CommandLineError(option + ": must be at least " + std::to_string(minimum));
    }
    return value;
}

void ParseWindow(const std::string& option, const std::string& text, Options& options) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        throw CommandLineError(option + ": expected WxH, got '" + text + "'");
    options.windowWidth = static_cast<int>(ParseCount(option, text.substr(0, x), 1));
    options.windowHeight = static_cast<int>(ParseCount(option, text.substr(x + 1), 1));
    options.windowGiven = true;
}

std::vector<long long> ParseFrameList(const std::string& option, const std::string& text) {
    std::vector<long long> frames;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        frames.push_back(ParseCount(option, text.substr(start, comma - start), 0));
        start = comma + 1;
    }
    return frames;
}

std::vector<std::string> ParseNameList(const std::string& option, const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        names.push_back(text.substr(start, comma - start));
        if (names.back().empty()) {
            throw CommandLineError(option + ": expected names joined by ',', got '" + text + "'");
        }
        start = comma + 1;
    }
    return names;
}

Screenshot ParseScreenshot(const std::string& option, const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 >= text.size()) {
        throw CommandLineError(option + ": expected FRAME:FILE.png, got '" + text + "'");
    }
    return {ParseCount(option, text.substr(0, colon), 0), text.substr(colon + 1)};
}

using Setter = std::function<void(const std::string& option, const std::string& value, Options&)>;

struct OptionRule {
    bool takesValue;
    Setter set;
};

const std::map<std::string, OptionRule, std::less<>>& OptionTable() {
    static const std::map<std::string, OptionRule, std::less<>> table = {
        {"--headless", {false, [](auto&, auto&, Options& o) { o.headless = true; }}},
        {"--scene", {true, [](auto&, auto& v, Options& o) { o.scene = v; }}},
        {"--difficulty",
         {true,
          [](const std::string& option, const std::string& v, Options& o) {
              if (v != "easy" && v != "normal" && v != "hard") {
                  throw CommandLineError(option + ": expected easy, normal or hard, got '" + v +
                                         "'");
              }
              o.difficulty = v;
          }}},
        {"--stage",
         {true,
          [](const std::string& option, const std::string& v, Options& o) {
              const long long stage = ParseCount(option, v, 1);
              if (stage > 8) throw CommandLineError(option + ": stages run from 1 to 8");
              o.stage = static_cast<int>(stage);
          }}},
        {"--seed",
         {true, [](auto& option, auto& v,
                   Options& o) { o.seed = ParseNumber<std::uint64_t>(option, v); }}},
        {"--dt",
         {true,
          [](const std::string& option, const std::string& v, Options& o) {
              const double dt = ParseNumber<double>(option, v);
              if (!(dt > 0.0 && dt <= 1.0)) {
                  throw CommandLineError(option + ": must be more than 0 and at most 1");
              }
              o.dt = dt;
          }}},
        {"--frames",
         {true, [](auto& option, auto& v, Options& o) { o.frames = ParseCount(option, v, 1); }}},
        {"--exit-on-scene", {true, [](auto&, auto& v, Options& o) { o.exitOnScene = v; }}},
        {"--window", {true, ParseWindow}},
        {"--input", {true, [](auto&, auto& v, Options& o) { o.inputFile = v; }}},
        {"--dump", {true, [](auto&, auto& v, Options& o) { o.dumpFile = v; }}},
        {"--dump-every",
         {true, [](auto& option, auto& v, Options& o) { o.dumpEvery = ParseCount(option, v, 1); }}},
        {"--dump-frames",
         {true,
          [](auto& option, auto& v, Options& o) { o.dumpFrames = ParseFrameList(option, v); }}},
        {"--dump-tags",
         {true, [](auto& option, auto& v, Options& o) { o.dumpTags = ParseNameList(option, v); }}},
        {"--audio-out", {true, [](auto&, auto& v, Options& o) { o.audioOut = v; }}},
        {"--screenshot",
         {true, [](auto& option, auto& v,
                   Options& o) { o.screenshots.push_back(ParseScreenshot(option, v)); }}},
        {"--fullscreen", {false, [](auto&, auto&, Options& o) { o.fullScreen = true; }}},
        {"--data", {true, [](auto&, auto& v, Options& o) { o.dataFolder = v; }}},
        {"--save-dir", {true, [](auto&, auto& v, Options& o) { o.saveFolder = v; }}},
        {"--autopilot", {false, [](auto&, auto&, Options& o) { o.autopilot = true; }}},
        {"--invincible", {false, [](auto&, auto&, Options& o) { o.invincible = true; }}},
        {"--check-data", {false, [](auto&, auto&, Options& o) { o.checkData = true; }}},
        {"--help", {false, [](auto&, auto&, Options& o) { o.help = true; }}},
    };
    return table;
}

}  // namespace

Options ParseCommandLine(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        if (const std::size_t equals = name.find('=');
            name.starts_with("--") && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        const auto it = OptionTable().find(name);
        if (it == OptionTable().end()) throw CommandLineError(name + ": unknown option");
        const OptionRule& rule = it->second;
        if (rule.takesValue && !value) {
            if (i + 1 >= args.size()) throw CommandLineError(name + ": needs a value");
            value = args[++i];
        } else if (!rule.takesValue && value) {
            throw CommandLineError(name + ": takes no value");
        }
        rule.set(name, value.value_or(""), options);
    }
    if (options.fullScreen && options.headless) {
        throw CommandLineError("--fullscreen: not with --headless");
    }
    return options;
}

const char* Usage() {
    return "usage: stratoblast [options]\n"
           "  --headless               no window, no audio device, fixed step\n"
           "  --scene NAME             first scene\n"
           "  --difficulty easy|normal|hard, --stage N   selection before the first scene\n"
           "  --seed N                 random seed (default: from the time, printed)\n"
           "  --dt S                   fixed frame time in seconds (default 1/60)\n"
           "  --frames N               stop after N frames\n"
           "  --exit-on-scene NAME     stop at the end of the frame that loads NAME\n"
           "  --window WxH             screen size in pixels (default 540x960)\n"
           "  --input FILE             scripted input, JSON Lines\n"
           "  --dump FILE              state dump, JSON Lines ('-' for stdout)\n"
           "  --dump-every K, --dump-frames a,b,c   which frames to dump\n"
           "  --dump-tags T1,T2        dump only the objects with these tags\n"
           "  --audio-out FILE.wav     write the mixed audio (a window then plays none)\n"
           "  --screenshot F:FILE.png  render frame F to a PNG (repeatable)\n"
           "  --fullscreen             start in full screen (F11 toggles)\n"
           "  --data DIR               the game's data folder\n"
           "  --save-dir DIR           where the record store lives\n"
           "  --autopilot              a built-in player steers\n"
           "  --invincible             the ship takes no damage\n"
           "  --check-data             validate every data file and exit\n";
}

}  // namespace app
