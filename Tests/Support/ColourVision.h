// Colour-vision deficiency simulation for tests of authored colours: the matrices of Machado,
// Oliveira and Fernandes (2009, "A Physiologically-based Model for Simulation of Color Vision
// Deficiency") at severity 1.0, applied in linear RGB to sRGB colours, and the CIE 1976 and
// CIEDE2000 colour differences in CIELAB (D65).
#pragma once

#include "Engine/Math/Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Testing::ColourVision {

// Turns an sRGB colour into the CIELAB colour that a given kind of vision perceives, and measures
// how far apart two such colours are. Seen does the conversion: it linearises the channels,
// applies the deficiency's matrix if there is one, and goes through XYZ to Lab. Its results are
// then handed in pairs to DeltaE76 or DeltaE2000, both of which need colours seen with the same
// vision to be meaningful. The functions keep no state, so they can be called in any order.
enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
// For loops over every kind of vision. A new enumerator has to be added here, in Name and in the
// choice of matrix in Seen, which otherwise treats it as normal vision.
inline constexpr std::array<Vision, 4> Visions = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                                  Vision::Tritanopia};
struct Lab {
    double L, a, b;
};

namespace Detail {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, table of severity 1.0, for linear RGB.
constexpr Matrix Protanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
// Each row of the three matrices sums to 1 within rounding, as in 0.367322 + 0.860646 - 0.227968 =
// 1, so white and greys pass through unchanged.
constexpr Matrix Deuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix Tritanopia = {
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

// Undoes the sRGB transfer curve for a channel from 0 to 1; 0.5 becomes about 0.214.
inline double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// Returns a hue angle from 0 up to 360: atan2 gives negative angles for half of the circle, so -90
// becomes 270.
inline double Degrees(double radians) {
    const double d = radians * 180.0 / std::numbers::pi;
    return d < 0.0 ? d + 360.0 : d;
}

} // namespace Detail

inline const char* Name(Vision vision) {
    switch (vision) {
    case Vision::Normal:
        return "normal vision";
    case Vision::Protanopia:
        return "protanopia";
    case Vision::Deuteranopia:
        return "deuteranopia";
    case Vision::Tritanopia:
        return "tritanopia";
    }
    return "?";
}

// Reads only red, green and blue; alpha plays no part.
inline Lab Seen(Engine::Color srgb, Vision vision) {
    std::array<double, 3> rgb = {Detail::Linear(srgb.r), Detail::Linear(srgb.g), Detail::Linear(srgb.b)};
    const Detail::Matrix* m = vision == Vision::Protanopia     ? &Detail::Protanopia
                              : vision == Vision::Deuteranopia ? &Detail::Deuteranopia
                              : vision == Vision::Tritanopia   ? &Detail::Tritanopia
                                                               : nullptr;
    if (m) {
        // A separate array, because every row needs all three of the original channels. The clamp
        // handles results outside the displayable range: pure red under deuteranopia gives a blue
        // of -0.01182, which becomes 0.
        std::array<double, 3> seen{};
        for (int i = 0; i < 3; ++i)
            seen[i] = std::clamp((*m)[i][0] * rgb[0] + (*m)[i][1] * rgb[1] + (*m)[i][2] * rgb[2], 0.0, 1.0);
        rgb = seen;
    }
    const double x = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
    // Cube root with a straight line near black. The two pieces meet at 6/29, and f(0) = 4/29
    // makes black's lightness 116 * 4/29 - 16 = 0.
    const auto f = [](double t) {
        constexpr double d = 6.0 / 29.0;
        return t > d * d * d ? std::cbrt(t) : t / (3.0 * d * d) + 4.0 / 29.0;
    };
    // Dividing by the D65 white point makes all three values 1 for white, which gives L = 100 and
    // a and b of about 0.
    const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

inline double DeltaE76(const Lab& p, const Lab& q) {
    return std::sqrt((p.L - q.L) * (p.L - q.L) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

// Sharma, Wu and Dalal (2005), "The CIEDE2000 Color-Difference Formula: Implementation Notes".
inline double DeltaE2000(const Lab& p, const Lab& q) {
    const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b);
    const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
    // Stretches the a axis for weakly coloured pairs: g is 0.5 at zero chroma and falls towards 0
    // as chroma grows.
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * p.a, a2 = (1.0 + g) * q.a;
    const double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
    // A grey has no hue, so its angle is set to 0.
    const double h1 = c1p == 0.0 ? 0.0 : Detail::Degrees(std::atan2(p.b, a1));
    const double h2 = c2p == 0.0 ? 0.0 : Detail::Degrees(std::atan2(q.b, a2));
    double dh = 0.0;
    if (c1p * c2p != 0.0) {
        // Takes the short way round the hue circle: from 350 to 10 the raw difference is -340,
        // which becomes 20.
        dh = h2 - h1;
        if (dh > 180.0) dh -= 360.0;
        if (dh < -180.0) dh += 360.0;
    }
    const double dL = q.L - p.L, dC = c2p - c1p;
    const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(Detail::Radians(dh / 2.0));
    const double lMean = (p.L + q.L) / 2.0, cpMean = (c1p + c2p) / 2.0;
    // If either colour is grey the plain sum stays, which is the other colour's hue. Otherwise the
    // mean also goes the short way round: 350 and 10 are 340 apart and sum to 360, so the mean is
    // 0, not 180.
    double hMean = h1 + h2;
    if (c1p * c2p != 0.0)
        hMean = std::abs(h1 - h2) <= 180.0 ? (h1 + h2) / 2.0
                : h1 + h2 < 360.0          ? (h1 + h2 + 360.0) / 2.0
                                           : (h1 + h2 - 360.0) / 2.0;
    const double t = 1.0 - 0.17 * std::cos(Detail::Radians(hMean - 30.0)) +
                     0.24 * std::cos(Detail::Radians(2.0 * hMean)) +
                     0.32 * std::cos(Detail::Radians(3.0 * hMean + 6.0)) -
                     0.20 * std::cos(Detail::Radians(4.0 * hMean - 63.0));
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double cp7 = std::pow(cpMean, 7.0);
    const double rc = 2.0 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7.0)));
    const double sl =
        1.0 + 0.015 * (lMean - 50.0) * (lMean - 50.0) / std::sqrt(20.0 + (lMean - 50.0) * (lMean - 50.0));
    const double sc = 1.0 + 0.045 * cpMean, sh = 1.0 + 0.015 * cpMean * t;
    // Couples the chroma and hue differences. It matters around a hue of 275, in the blues, where
    // dTheta peaks at 30, and fades quickly away from there.
    const double rt = -std::sin(Detail::Radians(2.0 * dTheta)) * rc;
    return std::sqrt((dL / sl) * (dL / sl) + (dC / sc) * (dC / sc) + (dH / sh) * (dH / sh) +
                     rt * (dC / sc) * (dH / sh));
}

} // namespace Testing::ColourVision
