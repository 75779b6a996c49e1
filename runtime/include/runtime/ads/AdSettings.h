#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

/// The advert settings of `data/ads.json`: which services run and the account identifiers
/// the game's managers hand them. The identifiers keep the forms the managers rely on,
/// with the house service's own made-up prefix.
struct AdSettings {
    enum class Service { House, None };

    struct BannerIds {
        /// "house-pub-", a 16-digit publisher number, "~" and a 10-digit application number.
        std::string appId;
        /// The same prefix and publisher number, "/" and a 10-digit unit number.
        std::string adUnitId;
    };
    struct VideoIds {
        /// 7 digits.
        std::string gameId;
        /// The placement the game shows ("rewardedVideo").
        std::string placement;
    };
    /// How the house service paces its adverts, in seconds of real time.
    struct HouseTimings {
        float bannerLoadSeconds = 0.0f;
        float videoReadySeconds = 0.0f;
        float videoSeconds = 0.0f;
        float skipAfterSeconds = 0.0f;
    };
    /// How the house adverts look, from the optional "bannerText", "bannerSprite",
    /// "videoSprite" and "skipSprite" of the "house" object: the pictures by atlas sprite
    /// name, where an empty name keeps that part's plain look (a flat bar, a dark panel, a
    /// flat button), and the plain bar's caption, which names the game the bar advertises.
    struct HouseArt {
        /// Fills the banner strip in place of its text.
        std::string bannerSprite;
        /// The video's poster, 540 x 700 reference units in the middle of the screen, behind
        /// its title and countdown.
        std::string videoSprite;
        /// The plate of the video's skip button, under its text.
        std::string skipSprite;
        /// The words on the plain banner bar; empty: a bar without words.
        std::string bannerText;
    };

    Service service = Service::None;
    BannerIds banner;
    VideoIds video;
    HouseTimings house;
    HouseArt houseArt;

    /// Reads and checks the settings file; throws std::runtime_error naming the file and
    /// the key at fault.
    static AdSettings Load(const std::filesystem::path& path);
    /// The same for settings already read; `source` names them in messages.
    static AdSettings Parse(std::string_view text, std::string_view source);
};

}  // namespace rt
