/*
 * A plain colour value whose arithmetic neither clamps nor rounds, so keeping channels in range is
 * up to the caller.
 */
#pragma once

namespace tavik {

// A colour with straight (not premultiplied) alpha, each channel in 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Channel by channel product (tinting).
    constexpr Color operator*(const Color& other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    // Alpha moves like the other channels, and t outside 0..1 overshoots: from 0.2 to 0.6, t = 0.5
    // gives 0.4 and t = 2 gives 1.
    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Transparent black, so halfway from here to White is a half-transparent grey, not white.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

} // namespace tavik
