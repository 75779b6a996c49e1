#pragma once

// The pixel arithmetic of SDL 2's software blitters, on 32-bit ARGB pixels (alpha in the top
// byte, then red, green, blue), so that the window rasteriser draws exactly what SDL drew.
// SDL blends one of three ways depending on the blit: its generated blitters (scaled or
// tinted blits, triangles) divide by 255; its hand-written one-to-one blitters shift by 8,
// either on red and blue packed together (from an RGBA texture) or channel by channel (MMX,
// between two ARGB surfaces); filled rectangles divide by 255 with the colour premultiplied.

#include <cstddef>
#include <cstdint>

namespace rt::blit {

using Pixel = std::uint32_t;

/// Where a frame is drawn: rows of ARGB pixels, `stride` pixels apart.
struct Frame {
    Pixel* pixels;
    int width, height;
    std::ptrdiff_t stride;

    Pixel* Row(int y) const { return pixels + y * stride; }
};

/// An area of a frame, [x0, x1) x [y0, y1).
struct Area {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

constexpr Pixel Argb(unsigned a, unsigned r, unsigned g, unsigned b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}
constexpr unsigned AlphaOf(Pixel p) {
    return p >> 24;
}
constexpr unsigned RedOf(Pixel p) {
    return (p >> 16) & 0xff;
}
constexpr unsigned GreenOf(Pixel p) {
    return (p >> 8) & 0xff;
}
constexpr unsigned BlueOf(Pixel p) {
    return p & 0xff;
}

/// A texture's colour and alpha modulation; 255 in a channel modulates nothing.
struct Tint {
    unsigned r = 255, g = 255, b = 255, a = 255;

    bool Colour() const { return r != 255 || g != 255 || b != 255; }
    bool Alpha() const { return a != 255; }
    bool Any() const { return Colour() || Alpha(); }
    bool operator==(const Tint&) const = default;
};

/// A texel as the generated blitters take it before blending: modulated, then its colour
/// multiplied by its alpha. Blending such a texel is then `BlendPremultiplied`.
inline Pixel Premultiply(Pixel texel, const Tint& tint) {
    unsigned r = RedOf(texel), g = GreenOf(texel), b = BlueOf(texel), a = AlphaOf(texel);
    if (tint.Colour()) {
        r = r * tint.r / 255;
        g = g * tint.g / 255;
        b = b * tint.b / 255;
    }
    if (tint.Alpha()) a = a * tint.a / 255;
    if (a < 255) {
        r = r * a / 255;
        g = g * a / 255;
        b = b * a / 255;
    }
    return Argb(a, r, g, b);
}

/// SDL's generated blend: dst = src + (255 - srcA) * dst / 255, alpha too.
inline Pixel BlendPremultiplied(Pixel dst, Pixel src) {
    const unsigned keep = 255 - AlphaOf(src);
    return Argb(AlphaOf(src) + keep * AlphaOf(dst) / 255, RedOf(src) + keep * RedOf(dst) / 255,
                GreenOf(src) + keep * GreenOf(dst) / 255, BlueOf(src) + keep * BlueOf(dst) / 255);
}

/// SDL's one-to-one blend of an untinted RGBA texture into ARGB: red and blue in one word,
/// green apart, each shifted by 8 (a borrow from blue can reach red, as in SDL).
inline Pixel BlendPacked(Pixel dst, Pixel src) {
    const Pixel alpha = src >> 24;
    if (alpha == 0) return dst;
    if (alpha == 255) return src;
    Pixel redBlue = dst & 0xff00ff;
    redBlue = (redBlue + (((src & 0xff00ff) - redBlue) * alpha >> 8)) & 0xff00ff;
    Pixel green = dst & 0xff00;
    green = (green + (((src & 0xff00) - green) * alpha >> 8)) & 0xff00;
    const Pixel dstAlpha = alpha + ((dst >> 24) * (alpha ^ 0xff) >> 8);
    return redBlue | green | (dstAlpha << 24);
}

/// SDL's MMX one-to-one blend between ARGB surfaces: each channel src * a >> 8 plus
/// dst * (255 - a) >> 8; alpha takes src alpha * 255 >> 8 for its first part.
inline Pixel BlendChannels(Pixel dst, Pixel src) {
    const unsigned alpha = AlphaOf(src);
    if (alpha == 0) return dst;
    if (alpha == 255) return src;
    const unsigned keep = 255 - alpha;
    const auto mix = [](unsigned s, unsigned m, unsigned d, unsigned k) {
        const unsigned v = (s * m >> 8) + (d * k >> 8);
        return v > 255 ? 255u : v;
    };
    return Argb(mix(alpha, 255, AlphaOf(dst), keep), mix(RedOf(src), alpha, RedOf(dst), keep),
                mix(GreenOf(src), alpha, GreenOf(dst), keep),
                mix(BlueOf(src), alpha, BlueOf(dst), keep));
}

/// A filled rectangle's colour, premultiplied as SDL's blended fill takes it.
inline Pixel PremultiplyFill(unsigned r, unsigned g, unsigned b, unsigned a) {
    return Argb(a, r * a / 255, g * a / 255, b * a / 255);
}

}  // namespace rt::blit
