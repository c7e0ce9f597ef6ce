/*
 * Holds a colour as four float channels, opaque white by default. The channels are not clamped, so
 * Rgb arguments outside 0 to 255 give values outside 0 to 1. Hex text goes through HexValue into
 * integers from 0 to 255 and then through Rgb.
 */
#pragma once

#include <array>
#include <optional>

namespace qv {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color Rgb(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color Lerp(Color from, Color to, float t) {
        // Holding t to 0 to 1 keeps the result between the two colours.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    // "rrggbb" or "rrggbbaa" in hex digits of any character type; nullopt for anything else.
    template <class Digits>
    static constexpr std::optional<Color> FromHex(Digits digits) {
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        // Alpha starts at 255, so six digits give an opaque colour.
        std::array<int, 4> channels{0, 0, 0, 255};
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            const int high = HexValue(digits[i]);
            const int low = HexValue(digits[i + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            // At i = 2 the pair "80" gives 8 * 16 + 0 = 128 in channels[1], the green one.
            channels[i / 2] = high * 16 + low;
        }
        return Rgb(channels[0], channels[1], channels[2], channels[3]);
    }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

private:
    template <class Char>
    static constexpr int HexValue(Char c) {
        if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
        if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
        if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
        // Lies outside 0 to 15, so FromHex can tell it from a digit.
        return -1;
    }
};

}  // namespace qv
