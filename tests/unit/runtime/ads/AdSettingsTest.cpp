/*
 * Checks how the ad settings JSON becomes an AdSettings value, and which error text bad input
 * gives. One valid document is the base: a test that needs a variation copies it, changes the
 * copy, dumps it back to text and hands that to AdSettings::Parse, so a result can be traced to
 * the change. Load is tried with the game's own data file, a missing path and a FIFO. Errors are
 * compared as text, which has to start with the file name, followed for a bad value by the dotted
 * key.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "runtime/ads/AdSettings.h"

namespace rt {
namespace {

using nlohmann::json;

// Both banner ids carry the publisher number 1111222233334444, because a unit id with a different
// number is refused. The app id joins its second number with "~", the unit id with "/". The
// document is const, so a test has to copy it before changing it.
const json Valid = json::parse(R"({
    "service": "house",
    "banner": {"appId": "house-pub-1111222233334444~5555666677",
               "adUnitId": "house-pub-1111222233334444/8888999900"},
    "video": {"gameId": "1234567", "placement": "rewardedVideo"},
    "house": {"bannerLoadSeconds": 0.5, "videoReadySeconds": 1, "videoSeconds": 15,
              "skipAfterSeconds": 5}
})");

TEST(AdSettingsTest, TheGamesSettingsFileIsValid) {
    // The macro has to expand to a string literal, since it is joined to the path by literal
    // concatenation.
    const AdSettings settings = AdSettings::Load(STRATOBLAST_TEST_DIR "/../data/ads.json");
    EXPECT_EQ(settings.video.placement, "rewardedVideo");
    // Ten characters are exactly the length of "house-pub-", so the numbers in the data file may
    // change without breaking this test.
    EXPECT_EQ(settings.banner.appId.substr(0, 10), "house-pub-");
}

TEST(AdSettingsTest, ReadsEveryValue) {
    // With the service set to "none" the ids and timings below must still be read and kept.
    json none = Valid;
    none["service"] = "none";
    const AdSettings settings = AdSettings::Parse(none.dump(), "ads.json");
    EXPECT_EQ(settings.service, AdSettings::Service::None);
    EXPECT_EQ(settings.banner.appId, "house-pub-1111222233334444~5555666677");
    EXPECT_EQ(settings.banner.adUnitId, "house-pub-1111222233334444/8888999900");
    EXPECT_EQ(settings.video.gameId, "1234567");
    EXPECT_FLOAT_EQ(settings.house.bannerLoadSeconds, 0.5f);
    EXPECT_FLOAT_EQ(settings.house.videoReadySeconds, 1.0f);
    EXPECT_FLOAT_EQ(settings.house.videoSeconds, 15.0f);
    EXPECT_FLOAT_EQ(settings.house.skipAfterSeconds, 5.0f);
    // The unchanged document covers the other accepted service name.
    EXPECT_EQ(AdSettings::Parse(Valid.dump(), "ads.json").service, AdSettings::Service::House);
}

TEST(AdSettingsTest, TheHouseArtIsOptional) {
    // The base document has no art keys, so this parse shows that they may be left out.
    const AdSettings plain = AdSettings::Parse(Valid.dump(), "ads.json");
    EXPECT_EQ(plain.houseArt.bannerSprite, "");
    EXPECT_EQ(plain.houseArt.videoSprite, "");
    EXPECT_EQ(plain.houseArt.skipSprite, "");
    EXPECT_EQ(plain.houseArt.bannerText, "");

    json drawn = Valid;
    // Indexing a json object with a new key inserts it. The skipSprite key stays out on purpose,
    // to show that the others do not require it.
    drawn["house"]["bannerSprite"] = "art/strip";
    drawn["house"]["videoSprite"] = "art/poster";
    drawn["house"]["bannerText"] = "PLAY ON";
    const AdSettings art = AdSettings::Parse(drawn.dump(), "ads.json");
    EXPECT_EQ(art.houseArt.bannerSprite, "art/strip");
    EXPECT_EQ(art.houseArt.videoSprite, "art/poster");
    EXPECT_EQ(art.houseArt.skipSprite, "") << "each picture is optional on its own";
    EXPECT_EQ(art.houseArt.bannerText, "PLAY ON");
}

// The message of the std::runtime_error that `load` throws, or "(accepted)".
template <class F>
std::string ErrorOf(F load) {
    // Only std::runtime_error is caught. The JSON library's own exceptions do not derive from it,
    // so one that escaped the loader would fail the test instead of passing for a settings
    // message.
    try {
        load();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(accepted)";
}

// The pointer uses JSON pointer form and the message the dotted form of the same key:
// "/banner/appId" is reported as "banner.appId".
struct Fault {
    const char* pointer;        // where the valid settings are changed
    std::optional<json> value;  // the new value; none removes the key
    const char* expected;       // what the message must say after the file name
};

TEST(AdSettingsTest, FaultsNameTheFileAndTheKey) {
    // Each row breaks one thing. For the app id these are, in turn, the wrong separator, a
    // publisher number of 15 digits instead of 16, a wrong prefix and a letter among the digits.
    // The value 1e300 is valid JSON but far beyond the range of a float. Misspelt keys such as
    // videoSecs are added beside the correct ones, so they are refused for being unknown and not
    // because something is missing.
    const Fault faults[] = {
        {"/service", "elsewhere", "service: expected \"house\" or \"none\""},
        {"/service", 1, "service: expected a string"},
        {"/service", std::nullopt, "service: missing"},
        {"/banner", "house-pub-1", "banner: expected an object"},
        {"/banner/appId", "house-pub-1111222233334444/5555666677", "banner.appId: expected"},
        {"/banner/appId", "house-pub-111122223333444~5555666677", "banner.appId: expected"},
        {"/banner/appId", "home-pub-1111222233334444~5555666677", "banner.appId: expected"},
        {"/banner/appId", "house-pub-1111222233334444~55556666x7", "banner.appId: expected"},
        {"/banner/adUnitId", "house-pub-1111222233334444~8888999900", "banner.adUnitId: expected"},
        {"/banner/adUnitId", "house-pub-9999222233334444/8888999900",
         "banner.adUnitId: its publisher number differs"},
        {"/video/gameId", "123456", "video.gameId: expected 7 digits"},
        {"/video/gameId", "12345678", "video.gameId: expected 7 digits"},
        {"/video/gameId", 1234567, "video.gameId: expected a string"},
        {"/video/placement", "", "video.placement: must not be empty"},
        {"/house/videoSeconds", -1, "house.videoSeconds: expected a number of seconds of at least"},
        {"/house/videoSeconds", 1e300,
         "house.videoSeconds: expected a number of seconds of at least"},
        {"/house/skipAfterSeconds", "5", "house.skipAfterSeconds: expected a number"},
        {"/house/bannerLoadSeconds", true, "house.bannerLoadSeconds: expected a number"},
        {"/house/videoReadySeconds", std::nullopt, "house.videoReadySeconds: missing"},
        {"/house/videoSecs", 15, "house.videoSecs: unknown key"},
        {"/house/bannerSprite", 3, "house.bannerSprite: expected a string"},
        {"/house/videoSprite", "", "house.videoSprite: expected a sprite name"},
        {"/house/skipSprite", json::array({"game/skip"}), "house.skipSprite: expected a string"},
        {"/house/bannerSprites", "art/strip", "house.bannerSprites: unknown key"},
    };
    for (const Fault& fault : faults) {
        // A fresh copy for each row keeps one fault from hiding the next.
        json settings = Valid;
        const json::json_pointer pointer(fault.pointer);
        if (fault.value) {
            // Assigning through a pointer replaces an existing key and creates an absent one,
            // which the unknown key rows rely on.
            settings[pointer] = *fault.value;
        } else {
            // Erasing works on the containing object, so "/house/videoReadySeconds" is split into
            // the object at "/house" and the key videoReadySeconds. For "/service" the parent is
            // the whole document.
            settings[pointer.parent_pointer()].erase(pointer.back());
        }
        const std::string error =
            ErrorOf([&] { AdSettings::Parse(settings.dump(), "data/ads.json"); });
        // Position 0 means the message begins with this text; whatever follows is left open. If
        // the settings were accepted, find returns npos and the row fails, with its pointer
        // printed.
        EXPECT_EQ(error.find(std::string("data/ads.json: ") + fault.expected), 0u)
            << fault.pointer << ": " << error;
    }
}

TEST(AdSettingsTest, AFileThatIsNotJsonOrMissingIsNamed) {
    // A number too large for a double is as much not JSON as a cut-off text.
    for (const char* text : {"{\"service\": ", "{\"service\": 1e999}"}) {
        // Only the start is compared, so the parser's own details may follow.
        EXPECT_EQ(ErrorOf([&] {
                      AdSettings::Parse(text, "data/ads.json");
                  }).find("data/ads.json: not valid JSON"),
                  0u)
            << text;
    }
    EXPECT_EQ(ErrorOf([] { AdSettings::Load("/nonexistent/ads.json"); }),
              "/nonexistent/ads.json: cannot be read, file not found");
    // A FIFO in its place is refused at once, never waited on.
    const std::filesystem::path fifo =
        std::filesystem::temp_directory_path() / ("ads-" + std::to_string(getpid()) + ".json");
    // The process id in the name keeps test processes running side by side apart. Opening a FIFO
    // for reading normally blocks until a writer appears, and none does here, so a Load that
    // simply opened the path would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ErrorOf([&] { AdSettings::Load(fifo); }),
              fifo.string() + ": cannot be read, not a regular file");
    // The check above is an EXPECT, so a wrong message still lets this line remove the FIFO. One
    // left behind would make mkfifo fail in a later process with the same id.
    std::filesystem::remove(fifo);
}

}  // namespace
}  // namespace rt
