/*
 * Turns the JSON advert settings into an AdSettings value, or throws a std::runtime_error that
 * names the source and the key at fault. Load reads the file and hands its text to Parse, which
 * checks the root object and then each section before reading from it. The reader's accessors
 * depend on that order, because they look up required keys without testing for them. The first
 * fault ends the parse, so a caller gets either complete settings or an exception.
 */
#include "runtime/ads/AdSettings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "runtime/core/RegularFile.h"

namespace rt {
namespace {

using nlohmann::json;

constexpr std::string_view PublisherPrefix = "house-pub-";

// Checks one JSON object of the file, naming every fault by file and dotted key.
class SettingsReader {
public:
    explicit SettingsReader(std::string_view source) : _source(source) {}

    // An empty key stands for the whole file and is left out: the message is then "source:
    // problem" instead of "source: banner.appId: problem". Being noreturn, it lets the callers go
    // on as if the checked condition holds.
    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const {
        throw std::runtime_error(_source + ": " + (key.empty() ? "" : key + ": ") + problem);
    }

    // The object at `key`, which must hold all of `keys` and may hold `optional` too.
    const json& Object(const json& value, const std::string& key,
                       std::initializer_list<const char*> keys,
                       std::initializer_list<const char*> optional = {}) const {
        if (!value.is_object()) Fail(key, "expected an object");
        for (const char* name : keys) {
            if (!value.contains(name)) Fail(Join(key, name), "missing");
        }
        const auto known = [](std::initializer_list<const char*> names, const std::string& name) {
            return std::find_if(names.begin(), names.end(),
                                [&](const char* k) { return name == k; }) != names.end();
        };
        // Unknown keys are refused, so a misspelt optional key such as "bannerTxt" stops the load
        // instead of being silently ignored.
        for (const auto& [name, _] : value.items()) {
            if (!known(keys, name) && !known(optional, name)) Fail(Join(key, name), "unknown key");
        }
        return value;
    }

    // The key must be present: `at` throws the JSON library's own exception for an absent one,
    // without the dotted key. Object has checked the required keys, and optional ones need a
    // `contains` test first.
    std::string String(const json& object, const std::string& key, const char* name) const {
        const json& value = object.at(name);
        if (!value.is_string()) Fail(Join(key, name), "expected a string");
        return value.get<std::string>();
    }

    // The sprite name at `name`, empty when the key is absent.
    std::string SpriteName(const json& object, const std::string& key, const char* name) const {
        if (!object.contains(name)) return {};
        std::string sprite = String(object, key, name);
        // An empty result already means that the key is absent, so a key that is present with an
        // empty string is refused to keep the two cases apart.
        if (sprite.empty()) Fail(Join(key, name), "expected a sprite name, not an empty string");
        return sprite;
    }

    float Seconds(const json& object, const std::string& key, const char* name) const {
        const json& value = object.at(name);
        if (!value.is_number()) Fail(Join(key, name), "expected a number of seconds");
        // Checked as a double, before narrowing, so that the range test sees the number as it was
        // parsed. Zero is allowed; negative numbers are not.
        const double seconds = value.get<double>();
        // Kept as a float: a larger number would become infinity.
        if (!std::isfinite(seconds) || seconds < 0.0 || seconds > FLT_MAX) {
            Fail(Join(key, name), "expected a number of seconds of at least 0, in a float's range");
        }
        return static_cast<float>(seconds);
    }

    // Builds the dotted key used in messages: "banner" and "appId" give "banner.appId", while a
    // root key, whose parent is empty, stays as it is.
    static std::string Join(const std::string& key, const std::string& name) {
        return key.empty() ? name : key + "." + name;
    }

private:
    std::string _source;
};

// Compares with '0' to '9' directly, so the locale plays no part and a sign or a space fails. The
// length must match exactly.
bool AllDigits(std::string_view text, std::size_t count) {
    return text.size() == count &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The publisher number of "house-pub-<16 digits><separator><10 digits>", or empty when
// `id` has another form.
std::string_view PublisherNumber(std::string_view id, char separator) {
    constexpr std::size_t Publisher = 16;
    constexpr std::size_t Number = 10;
    if (!id.starts_with(PublisherPrefix)) return {};
    id.remove_prefix(PublisherPrefix.size());
    // What follows the prefix must be 16 + 1 + 10 = 27 characters long. The size is tested first,
    // which keeps the index of the separator and both substr calls below in range.
    if (id.size() != Publisher + 1 + Number || id[Publisher] != separator) return {};
    if (!AllDigits(id.substr(0, Publisher), Publisher) ||
        !AllDigits(id.substr(Publisher + 1), Number)) {
        return {};
    }
    // A view into the caller's string, valid only while that string lives and is not changed.
    return id.substr(0, Publisher);
}

// Dumping the text as a JSON string adds the quotes and escapes control characters, so an odd
// value stays readable on one line of the message.
std::string Quoted(const std::string& text) {
    return json(text).dump();
}

}  // namespace

AdSettings AdSettings::Load(const std::filesystem::path& path) {
    std::string text;
    // ReadRegularFile reports a problem as text; an empty string means that `text` has been
    // filled.
    if (const std::string problem = ReadRegularFile(path, text); !problem.empty()) {
        throw std::runtime_error(path.string() + ": cannot be read, " + problem);
    }
    return Parse(text, path.string());
}

AdSettings AdSettings::Parse(std::string_view text, std::string_view source) {
    const SettingsReader reader(source);
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& error) {
        // A syntax error, or a number too large for a double ("1e999").
        reader.Fail("", std::string("not valid JSON: ") + error.what());
    }
    // The returned reference is not needed here; the call is made for its checks, so that the `at`
    // calls on the root below cannot miss.
    reader.Object(root, "", {"service", "banner", "video", "house"});

    AdSettings settings;
    const std::string service = reader.String(root, "", "service");
    if (service == "house") {
        settings.service = Service::House;
    } else if (service == "none") {
        settings.service = Service::None;
    } else {
        reader.Fail("service", "expected \"house\" or \"none\", got " + Quoted(service));
    }

    const json& banner = reader.Object(root.at("banner"), "banner", {"appId", "adUnitId"});
    settings.banner.appId = reader.String(banner, "banner", "appId");
    settings.banner.adUnitId = reader.String(banner, "banner", "adUnitId");
    // Views into the two strings held by `settings`, which therefore must not be reassigned before
    // the comparison below.
    const std::string_view publisher = PublisherNumber(settings.banner.appId, '~');
    if (publisher.empty()) {
        reader.Fail("banner.appId",
                    "expected \"house-pub-\", 16 digits, \"~\" and 10 digits, got " +
                        Quoted(settings.banner.appId));
    }
    const std::string_view unitPublisher = PublisherNumber(settings.banner.adUnitId, '/');
    if (unitPublisher.empty()) {
        reader.Fail("banner.adUnitId",
                    "expected \"house-pub-\", 16 digits, \"/\" and 10 digits, got " +
                        Quoted(settings.banner.adUnitId));
    }
    // Both ids have the right form by now, so only the 16 digits need to agree; the 10 digits
    // after the separator may differ.
    if (unitPublisher != publisher) {
        reader.Fail("banner.adUnitId", "its publisher number differs from banner.appId's");
    }

    const json& video = reader.Object(root.at("video"), "video", {"gameId", "placement"});
    settings.video.gameId = reader.String(video, "video", "gameId");
    // Kept as a string and checked as digits, so leading zeros survive.
    if (!AllDigits(settings.video.gameId, 7)) {
        reader.Fail("video.gameId", "expected 7 digits, got " + Quoted(settings.video.gameId));
    }
    settings.video.placement = reader.String(video, "video", "placement");
    if (settings.video.placement.empty()) reader.Fail("video.placement", "must not be empty");

    // The four timings are required, while the text and the sprites are optional. No order between
    // the timings is checked: skipAfterSeconds may be larger than videoSeconds, and the video then
    // ends before it can be skipped.
    const json& house = reader.Object(
        root.at("house"), "house",
        {"bannerLoadSeconds", "videoReadySeconds", "videoSeconds", "skipAfterSeconds"},
        {"bannerText", "bannerSprite", "videoSprite", "skipSprite"});
    settings.house.bannerLoadSeconds = reader.Seconds(house, "house", "bannerLoadSeconds");
    settings.house.videoReadySeconds = reader.Seconds(house, "house", "videoReadySeconds");
    settings.house.videoSeconds = reader.Seconds(house, "house", "videoSeconds");
    settings.house.skipAfterSeconds = reader.Seconds(house, "house", "skipAfterSeconds");
    // Unlike the sprite names, the text may be present and empty. When the key is absent, the
    // member keeps its default.
    if (house.contains("bannerText")) {
        settings.houseArt.bannerText = reader.String(house, "house", "bannerText");
    }
    settings.houseArt.bannerSprite = reader.SpriteName(house, "house", "bannerSprite");
    settings.houseArt.videoSprite = reader.SpriteName(house, "house", "videoSprite");
    settings.houseArt.skipSprite = reader.SpriteName(house, "house", "skipSprite");
    return settings;
}

}  // namespace rt
