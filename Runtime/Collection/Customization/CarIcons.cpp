/*
 * Draws a car model into a sprite on the CPU, either shaded or as a flat silhouette. Front and
 * Background both go through Draw, which returns the sprite at once and leaves the pixels to a
 * callback on its texture. When that runs, Posed turns body and wheels into one list of coloured
 * triangles in view space, and Paint scales them to the picture and fills them in against a depth
 * buffer.
 */
#include "Runtime/Collection/Customization/CarIcons.h"

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Render/ModelLoader.h"
#include "Engine/Render/Models.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace Tarvio::Collection::CarIcons {

namespace {

using Engine::Color;
using Engine::Vector3;

struct Triangle {
    std::array<Vector3, 3> p;
    Color color;
};

// The body and its four wheels, turned to a three-quarter view from the front left.
std::vector<Triangle> Posed(const Engine::Model& body) {
    std::vector<Triangle> out;
    // The right-hand turn acts first: the car is swung round its upright axis, then tilted.
    const Engine::Quaternion view =
        Engine::Quaternion::Euler(-20.f, 0.f, 0.f) * Engine::Quaternion::Euler(0.f, 215.f, 0.f);
    auto add = [&](const Engine::Mesh& mesh, Vector3 offset) {
        // An incomplete triple at the end is skipped: 7 indices give two triangles.
        for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
            Triangle tri;
            Color sum{0.f, 0.f, 0.f, 0.f};
            for (int k = 0; k < 3; ++k) {
                const uint32_t i = mesh.triangles[t + static_cast<size_t>(k)];
                // The offset is added before the turn, so the wheels stay at their anchors on the
                // turned body.
                tri.p[static_cast<size_t>(k)] = view * (mesh.vertices[i] + offset);
                const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
                sum = {sum.r + c.r / 3.f, sum.g + c.g / 3.f, sum.b + c.b / 3.f, 1.f};
            }
            tri.color = sum;
            out.push_back(tri);
        }
    };
    add(body.mesh, {});
    if (const Engine::Mesh* wheel = Engine::Models::GetMesh("wheel"))
        for (const char* anchor : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"})
            if (auto at = body.Anchor(anchor)) add(*wheel, *at);
    return out;
}

// Flat-shaded, depth-tested, fitted into the picture with a margin; straight alpha outside.
void Paint(const Engine::Model& body, bool silhouette, std::vector<uint8_t>& pixels) {
    const std::vector<Triangle> tris = Posed(body);
    float minX = std::numeric_limits<float>::max(), maxX = -minX, minY = minX, maxY = -minX;
    for (const Triangle& t : tris)
        for (const Vector3& p : t.p) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    const float margin = 10.f;
    // One scale for both axes keeps the car's proportions, and the 1e-3 floor avoids dividing by
    // zero for a flat model. If the picture were 220 by 120, a car 4 wide and 1 high would get
    // min(200 / 4, 100 / 1) = 50, with ox = 10 and oy = 35.
    const float scale = std::min((Width - 2 * margin) / std::max(maxX - minX, 1e-3f),
                                 (Height - 2 * margin) / std::max(maxY - minY, 1e-3f));
    const float ox = (Width - (maxX - minX) * scale) * 0.5f, oy = (Height - (maxY - minY) * scale) * 0.5f;
    // Depth stays in model units, as it is only compared with other depths; a smaller z is nearer.
    auto toPixel = [&](Vector3 p) {
        return Vector3{ox + (p.x - minX) * scale, oy + (p.y - minY) * scale, p.z};
    };

    std::vector<float> depth(static_cast<size_t>(Width * Height), std::numeric_limits<float>::max());
    const Vector3 light = Vector3{0.4f, 0.8f, -0.45f}.Normalized();
    for (const Triangle& t : tris) {
        const Vector3 a = toPixel(t.p[0]), b = toPixel(t.p[1]), c = toPixel(t.p[2]);
        // Uses the points before scaling, since toPixel stretches x and y but not z and would skew
        // the normal.
        const Vector3 normal = Vector3::Cross(t.p[1] - t.p[0], t.p[2] - t.p[0]).Normalized();
        // The absolute value lights both sides alike, so winding does not matter; shade runs from
        // 0.55 to 1.
        const float shade = 0.55f + 0.45f * std::abs(Vector3::Dot(normal, light));
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // A triangle seen edge-on covers no pixels, and its area is the divisor below.
        if (std::abs(area) < 1e-6f) continue;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(Width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(Height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                // Each weight is a corner's share of the pixel centre. For corners (0,0), (4,0),
                // (0,4) and pixel (0,0), area is 16 and the weights are 0.75, 0.125 and 0.125.
                // Dividing by the signed area makes inside weights positive for either winding.
                const float w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
                const float w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
                const float w2 = 1.f - w0 - w1;
                if (w0 < 0.f || w1 < 0.f || w2 < 0.f) continue;
                const float z = w0 * a.z + w1 * b.z + w2 * c.z;
                const size_t at = static_cast<size_t>(y * Width + x);
                if (z >= depth[at]) continue;
                depth[at] = z;
                // Written over the old pixel, not blended, so overlapping triangles do not build
                // up the silhouette's 0.6 alpha.
                const Color colour =
                    silhouette ? Color{0.16f, 0.2f, 0.3f, 0.6f}
                               : Color{t.color.r * shade, t.color.g * shade, t.color.b * shade, 1.f};
                const std::array<float, 4> channels{colour.r, colour.g, colour.b, colour.a};
                // Clamped so that a bright colour cannot wrap round in a byte; alpha 0.6 becomes
                // 153.
                for (size_t k = 0; k < 4; ++k)
                    pixels[at * 4 + k] =
                        static_cast<uint8_t>(std::lround(Engine::Mathf::Clamp01(channels[k]) * 255.f));
            }
        }
    }
}

std::shared_ptr<const Engine::UI::Sprite> Draw(const std::string& model, bool silhouette) {
    const Engine::Model* body = Engine::Models::Get(model);
    // Callers get a null sprite for an unknown model or one without vertices.
    if (!body || body->mesh.vertices.empty()) return nullptr;
    auto texture = std::make_shared<Engine::UI::UiTexture>(Width, Height, Engine::UI::TextureFormat::Rgba8);
    // Painted when first read (drawn), if ever: a run that never shows a car's picture, or shows it
    // only after a race, does not pay for it while the game starts. The sprite is made without
    // reading the pixels: the margin round the car is clear, so its centre is never plain white.
    texture->PaintOnFirstUse([model, silhouette](std::vector<uint8_t>& pixels) {
        // Looked up again by name because this runs after Draw has returned; if the model is gone
        // by then, nothing is painted.
        if (const Engine::Model* posed = Engine::Models::Get(model)) Paint(*posed, silhouette, pixels);
    });
    auto sprite = std::make_shared<Engine::UI::Sprite>();
    sprite->size = {static_cast<float>(Width), static_cast<float>(Height)};
    sprite->texture = std::move(texture);
    return sprite;
}

} // namespace

std::shared_ptr<const Engine::UI::Sprite> Front(const std::string& model) {
    return Draw(model, false);
}

std::shared_ptr<const Engine::UI::Sprite> Background(const std::string& model) {
    return Draw(model, true);
}

} // namespace Tarvio::Collection::CarIcons
