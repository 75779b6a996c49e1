#pragma once

#include <algorithm>
#include <cstdint>

namespace tools {

/// A straight (not premultiplied) RGBA colour with channels from 0 to 1, the unit the
/// sprite maker mixes and blends in before it rounds to 8 bits.
struct Colour {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    /// An opaque colour from 0xRRGGBB, the way palettes are written.
    static constexpr Colour Hex(std::uint32_t rgb, float alpha = 1) {
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                static_cast<float>(rgb & 0xff) / 255.0f, alpha};
    }

    /// The colour moved toward white (amount > 0) or black (amount < 0), alpha kept.
    Colour Lit(float amount) const {
        const auto channel = [amount](float c) {
            return std::clamp(amount > 0 ? c + (1 - c) * amount : c * (1 + amount), 0.0f, 1.0f);
        };
        return {channel(r), channel(g), channel(b), a};
    }

    /// This colour drawn over `below` (the "over" operator on straight alpha).
    Colour Over(const Colour& below) const {
        const float out = a + below.a * (1 - a);
        if (out <= 0) return {};
        const auto channel = [&](float top, float under) {
            return (top * a + under * below.a * (1 - a)) / out;
        };
        return {channel(r, below.r), channel(g, below.g), channel(b, below.b), out};
    }
};

/// Colour::Hex, short for palettes.
constexpr Colour Hex(std::uint32_t rgb, float alpha = 1) {
    return Colour::Hex(rgb, alpha);
}

/// Fully transparent: a band that leaves what is below showing.
inline constexpr Colour Clear{};

}  // namespace tools
