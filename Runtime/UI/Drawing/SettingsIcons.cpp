#include "Runtime/UI/Drawing/SettingsIcons.h"

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector2.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>

namespace Tarvio::UI::Drawing {

namespace {

using Engine::Vector2;
// Signed distance to a shape in icon units (the icon is the unit square, y up).
using Distance = std::function<float(Vector2)>;

float Length(Vector2 v) {
    return std::hypot(v.x, v.y);
}

// Projects the point onto the segment from a to b, with t clamped to 0..1 so that points past an
// end measure to that end, which rounds the caps. The two ends must differ, or the projection
// divides zero by zero.
Distance Capsule(Vector2 a, Vector2 b, float halfWidth) {
    return [=](Vector2 p) {
        const Vector2 ab{b.x - a.x, b.y - a.y}, ap{p.x - a.x, p.y - a.y};
        const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.f, 1.f);
        return Length({ap.x - ab.x * t, ap.y - ab.y * t}) - halfWidth;
    };
}

// An ellipse of radii `r` turned by `angle` radians (close to exact for mild eccentricity).
Distance Ellipse(Vector2 centre, Vector2 r, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return [=](Vector2 p) {
        const float dx = p.x - centre.x, dy = p.y - centre.y;
        // Turns the point back by the angle, into the ellipse's own axes.
        const float lx = dx * c + dy * s, ly = -dx * s + dy * c;
        // The smaller radius scales the result back to icon units. For radii 0.14 and 0.10 the
        // centre gives -0.10, and a point 0.02 beyond the long end gives about 0.014, so distances
        // read short along the long axis.
        return (Length({lx / r.x, ly / r.y}) - 1.f) * std::min(r.x, r.y);
    };
}

// A convex polygon, corners counter-clockwise.
Distance Polygon(std::initializer_list<Vector2> corners) {
    std::vector<Vector2> pts(corners);
    return [pts](Vector2 p) {
        // The largest of the edge distances wins, so a point is inside only when it is behind
        // every edge. Clockwise corners would flip the signs, and two equal neighbouring corners
        // would give a zero length to divide by.
        float d = -1e9f;
        for (size_t i = 0; i < pts.size(); ++i) {
            const Vector2 a = pts[i], b = pts[(i + 1) % pts.size()];
            const Vector2 edge{b.x - a.x, b.y - a.y};
            const float len = Length(edge);
            // Outward normal of a counter-clockwise edge.
            d = std::max(d, ((p.x - a.x) * edge.y - (p.y - a.y) * edge.x) / len);
        }
        return d;
    };
}

// A ring segment of radius `radius` about `centre`, within `halfAngle` of pointing right, with
// round ends.
Distance Arc(Vector2 centre, float radius, float halfAngle, float halfWidth) {
    return [=](Vector2 p) {
        const Vector2 d{p.x - centre.x, p.y - centre.y};
        // Within the angle the nearest point lies on the circle itself, so only the difference in
        // radius counts. A half angle of pi admits every direction and gives a full ring.
        if (std::abs(std::atan2(d.y, d.x)) <= halfAngle) return std::abs(Length(d) - radius) - halfWidth;
        const Vector2 end{radius * std::cos(halfAngle), radius * std::sin(halfAngle)};
        // Taking the absolute y folds the lower half onto the upper, so one end point serves both
        // round ends.
        return Length({d.x - end.x, std::abs(d.y) - end.y}) - halfWidth;
    };
}

float Union(const std::vector<Distance>& shapes, Vector2 p) {
    // Starts far outside, so an empty list covers nothing.
    float d = 1e9f;
    for (const auto& shape : shapes)
        d = std::min(d, shape(p));
    return d;
}

// White pixels whose alpha is the shapes' coverage; off icons are dimmed and struck through,
// with a clear gap either side of the stroke so it reads over the shapes.
std::shared_ptr<const Engine::UI::Sprite> Draw(std::vector<Distance> shapes, bool on, int size) {
    auto texture = std::make_shared<Engine::UI::UiTexture>(size, size, Engine::UI::TextureFormat::Rgba8);
    // Painted when first drawn: every scene with the settings panel makes its icons anew.
    texture->PaintOnFirstUse([shapes = std::move(shapes), on, size](std::vector<uint8_t>& px) {
        const float scale = static_cast<float>(size);
        const Distance stroke = Capsule({0.14f, 0.86f}, {0.86f, 0.14f}, 0.05f);
        auto cover = [scale](float d) { return std::clamp(0.5f - d * scale, 0.f, 1.f); };
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const Vector2 p{(static_cast<float>(x) + 0.5f) / scale,
                                (static_cast<float>(y) + 0.5f) / scale};
                float a = cover(Union(shapes, p));
                if (!on) {
                    const float s = stroke(p);
                    a = std::max(a * 0.55f * (1.f - cover(s - 0.05f)), cover(s));
                }
                uint8_t* pixel = &px[(static_cast<size_t>(y) * size + x) * 4];
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = static_cast<uint8_t>(std::lround(a * 255.f));
            }
    });
    return Engine::UI::Sprite::FromTexture(std::move(texture));
}

} // namespace

std::shared_ptr<const Engine::UI::Sprite> MusicIcon(bool on, int size) {
    const float tilt = 0.35f;
    // The stems overlap both the note heads and the beam, so the union leaves no seams between
    // them.
    return Draw({Ellipse({0.30f, 0.27f}, {0.14f, 0.10f}, tilt), Ellipse({0.70f, 0.35f}, {0.14f, 0.10f}, tilt),
                 Capsule({0.415f, 0.30f}, {0.415f, 0.78f}, 0.035f),
                 Capsule({0.815f, 0.38f}, {0.815f, 0.86f}, 0.035f),
                 Polygon({{0.38f, 0.70f}, {0.85f, 0.79f}, {0.85f, 0.90f}, {0.38f, 0.81f}})},
                on, size);
}

std::shared_ptr<const Engine::UI::Sprite> SoundsIcon(bool on, int size) {
    const Vector2 centre{0.50f, 0.50f};
    // The box and the cone overlap between x 0.26 and 0.30, which joins them into one speaker. The
    // waves share a centre on the cone's wide edge and open about 46 degrees either way.
    return Draw({Polygon({{0.12f, 0.38f}, {0.30f, 0.38f}, {0.30f, 0.62f}, {0.12f, 0.62f}}),
                 Polygon({{0.26f, 0.38f}, {0.50f, 0.17f}, {0.50f, 0.83f}, {0.26f, 0.62f}}),
                 Arc(centre, 0.17f, 0.8f, 0.04f), Arc(centre, 0.32f, 0.8f, 0.04f)},
                on, size);
}

std::shared_ptr<const Engine::UI::Sprite> VibrationIcon(bool on, int size) {
    std::vector<Distance> shapes = {
        Polygon({{0.38f, 0.20f}, {0.62f, 0.20f}, {0.62f, 0.80f}, {0.38f, 0.80f}})};
    // A zigzag either side of the phone.
    for (const float side : {-1.f, 1.f}) {
        // On the right the zigzag swings between x 0.70 and 0.80, on the left between 0.30 and
        // 0.20. Consecutive strokes share an end point, so their round caps close the corners.
        const float x0 = 0.5f + side * 0.20f, x1 = 0.5f + side * 0.30f;
        shapes.push_back(Capsule({x0, 0.30f}, {x1, 0.40f}, 0.03f));
        shapes.push_back(Capsule({x1, 0.40f}, {x0, 0.50f}, 0.03f));
        shapes.push_back(Capsule({x0, 0.50f}, {x1, 0.60f}, 0.03f));
        shapes.push_back(Capsule({x1, 0.60f}, {x0, 0.70f}, 0.03f));
    }
    return Draw(shapes, on, size);
}

std::shared_ptr<const Engine::UI::Sprite> GearIcon(int size) {
    const Vector2 centre{0.5f, 0.5f};
    std::vector<Distance> shapes = {Arc(centre, 0.22f, Engine::Mathf::Pi, 0.07f)};
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * Engine::Mathf::Pi / 4.f;
        const Vector2 dir{std::cos(a), std::sin(a)};
        shapes.push_back(Capsule({centre.x + dir.x * 0.27f, centre.y + dir.y * 0.27f},
                                 {centre.x + dir.x * 0.36f, centre.y + dir.y * 0.36f}, 0.06f));
    }
    return Draw(shapes, true, size);
}

} // namespace Tarvio::UI::Drawing

namespace Tarvio::UI::Drawing {

std::shared_ptr<const Engine::UI::Sprite> GhostIcon(bool on, int size) {
    // A round-topped sheet with a scalloped hem and two eyes cut out of it.
    const std::vector<Distance> sheet = {
        Ellipse({0.50f, 0.56f}, {0.30f, 0.30f}, 0.f),
        Polygon({{0.20f, 0.24f}, {0.80f, 0.24f}, {0.80f, 0.56f}, {0.20f, 0.56f}}),
        Ellipse({0.30f, 0.22f}, {0.10f, 0.08f}, 0.f), Ellipse({0.50f, 0.22f}, {0.10f, 0.08f}, 0.f),
        Ellipse({0.70f, 0.22f}, {0.10f, 0.08f}, 0.f)};
    const std::vector<Distance> eyes = {Ellipse({0.40f, 0.58f}, {0.055f, 0.08f}, 0.f),
                                        Ellipse({0.60f, 0.58f}, {0.055f, 0.08f}, 0.f)};
    // The union can only add shapes, so the eyes are subtracted here and the result is passed as a
    // single shape. At the centre of an eye the eye distance is -0.055; negated, it is positive
    // and wins the maximum, which puts the point outside.
    return Draw({[sheet, eyes](Vector2 p) { return std::max(Union(sheet, p), -Union(eyes, p)); }}, on, size);
}

} // namespace Tarvio::UI::Drawing
