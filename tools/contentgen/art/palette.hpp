#pragma once
// The game's designed palette: every UI piece, outline and neutral comes from here, so that the
// whole game reads as one hand. Album colours come from AlbumStyle; these are the constants
// around them.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art.hpp"

namespace contentgen::art {

constexpr Rgb Hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

inline Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb Lighten(Rgb c, double t) {
    return Mix(c, {1, 1, 1}, t);
}
inline Rgb Darken(Rgb c, double t) {
    return Mix(c, {0, 0, 0}, t);
}
inline double Luma(Rgb c) {
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}
inline Rgb Desaturate(Rgb c, double t) {
    const double l = Luma(c);
    return Mix(c, {l, l, l}, t);
}
// A deep, slightly saturated shade of a colour: the bold outline that sits around a shape of it.
inline Rgb InkOf(Rgb c) {
    const Rgb deep = Mix(Darken(c, 0.62), Hex(0x2a1d3f), 0.45);
    return deep;
}
inline Rgb Clamp(Rgb c) {
    return {std::clamp(c.r, 0.0, 1.0), std::clamp(c.g, 0.0, 1.0), std::clamp(c.b, 0.0, 1.0)};
}

namespace palette {
// Neutrals
inline constexpr Rgb Ink = Hex(0x2b2142);      // outlines of characters and pictograms
inline constexpr Rgb InkSoft = Hex(0x4a3d66);  // inner lines, shadows of text
inline constexpr Rgb White = Hex(0xffffff);
inline constexpr Rgb Cream = Hex(0xfff6e6);  // panel faces
inline constexpr Rgb CreamShade = Hex(0xf3dfc1);
inline constexpr Rgb PanelRim = Hex(0x7b4fb8);   // panel borders
inline constexpr Rgb PanelDeep = Hex(0x3d2a6b);  // dark panels, title shadows
inline constexpr Rgb Grey = Hex(0xa7a2b8);
inline constexpr Rgb GreyDark = Hex(0x6c6780);

// Actions
inline constexpr Rgb Primary = Hex(0x3fcf6a);    // "go" buttons: play, claim, spin
inline constexpr Rgb Secondary = Hex(0x3aa7ff);  // neutral actions
inline constexpr Rgb Danger = Hex(0xff4d6d);     // close, clear, notification dots
inline constexpr Rgb Warning = Hex(0xffb42e);    // ad / attention

// Rewards
inline constexpr Rgb Gold = Hex(0xffc933);
inline constexpr Rgb GoldDeep = Hex(0xe88a12);
inline constexpr Rgb Silver = Hex(0xd9e2ef);
inline constexpr Rgb Bronze = Hex(0xd98a4e);
inline constexpr Rgb Gem = Hex(0x4fe3ff);
inline constexpr Rgb Magenta = Hex(0xff5fc8);
inline constexpr Rgb Violet = Hex(0x8f5bff);
inline constexpr Rgb Wood = Hex(0xb8693a);

// Characters
inline constexpr Rgb Blush = Hex(0xff8fa3);
inline constexpr Rgb EyeDark = Hex(0x2b2142);
inline constexpr Rgb SkinTones[] = {Hex(0xffd9bf), Hex(0xf6c39a), Hex(0xe0a175),
                                    Hex(0xb9764f), Hex(0x8d5638), Hex(0xffe4d1)};
inline constexpr Rgb HairColors[] = {Hex(0x3b2a4f), Hex(0x6b3f22), Hex(0xffd166), Hex(0xff6fa8),
                                     Hex(0x59c3ff), Hex(0x1f1a2e), Hex(0xa86cff), Hex(0xff8243)};
}  // namespace palette

}  // namespace contentgen::art
