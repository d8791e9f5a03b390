// Car bodies as lofts through six-sided cross-sections, with lights, and the wheel and blob shadow
// that go with them. Wheel anchors sit at the wheel centres.
#include "Models.h"
#include "Shapes.h"

namespace ModelGen {

namespace {
constexpr float WheelRadius = 0.36f;

// One cross-section: bottom, shoulder and top half-widths and heights.
struct Profile {
    float z, yb, wb, ys, ws, yt, wt;
};
// What the band from a section to the next is: body, a window band (glass on the upper sides),
// or a sloping window (glass on the top as well).
enum Band { Body, Cabin, Window };

struct CarStyle {
    Rgba body;
    Rgba roof;
    Rgba glass = Hex(0x23324A);
    Rgba bottom = Hex(0x25272C);
};

void BodyLoft(Builder& b, const std::vector<Profile>& profiles, const std::vector<Band>& bands,
              const CarStyle& s) {
    std::vector<Section> sections;
    for (const Profile& p : profiles)
        sections.push_back(
            {p.z, {{-p.wb, p.yb}, {p.wb, p.yb}, {p.ws, p.ys}, {p.wt, p.yt}, {-p.wt, p.yt}, {-p.ws, p.ys}}});
    Loft(
        b, sections,
        [&](int band, int edge) {
            if (edge == 0) return s.bottom;
            const Band kind = bands[static_cast<size_t>(band)];
            if (edge == 2 || edge == 4) return kind == Body ? s.body : s.glass;
            if (edge == 3) return kind == Window ? s.glass : kind == Cabin ? s.roof : s.body;
            return s.body;
        },
        Shade(s.body, 0.85f), Shade(s.body, 0.9f));
}

void Lights(Builder& b, float rearZ, float frontZ, float y, float x, float size) {
    for (float side : {-1.f, 1.f}) {
        const float cx = side * x;
        Box(b, {cx - size, y - size * 0.45f, frontZ - 0.06f}, {cx + size, y + size * 0.45f, frontZ + 0.03f},
            Hex(0xFFF6C8));
        Box(b, {cx - size, y - size * 0.4f, rearZ - 0.03f}, {cx + size, y + size * 0.4f, rearZ + 0.06f},
            Hex(0xE8202A));
    }
}

void WheelAnchors(Builder& b, float x, float front, float rear) {
    b.Anchor("WheelFL", {-x, WheelRadius, front});
    b.Anchor("WheelFR", {x, WheelRadius, front});
    b.Anchor("WheelRL", {-x, WheelRadius, rear});
    b.Anchor("WheelRR", {x, WheelRadius, rear});
}
} // namespace

void MakeCarSport(Builder& b) {
    const CarStyle style{Hex(0xE8343A), Hex(0xE8343A)};
    BodyLoft(b,
             {{-2.05f, 0.36f, 0.82f, 0.74f, 0.9f, 0.84f, 0.78f},
              {-1.75f, 0.3f, 0.88f, 0.8f, 0.95f, 0.9f, 0.84f},
              {-0.95f, 0.3f, 0.9f, 0.82f, 0.96f, 0.94f, 0.86f},
              {-0.45f, 0.3f, 0.9f, 0.84f, 0.96f, 1.24f, 0.64f},
              {0.35f, 0.3f, 0.9f, 0.84f, 0.96f, 1.26f, 0.64f},
              {1.0f, 0.3f, 0.9f, 0.8f, 0.96f, 0.92f, 0.84f},
              {1.9f, 0.32f, 0.86f, 0.68f, 0.9f, 0.76f, 0.78f},
              {2.15f, 0.36f, 0.78f, 0.54f, 0.82f, 0.6f, 0.66f}},
             {Body, Body, Window, Cabin, Window, Body, Body}, style);
    Lights(b, -2.05f, 2.15f, 0.56f, 0.58f, 0.16f);
    // A low rear lip in black.
    Box(b, {-0.8f, 0.86f, -2.0f}, {0.8f, 0.92f, -1.82f}, Hex(0x25272C));
    WheelAnchors(b, 0.8f, 1.32f, -1.3f);
}

void MakeCarMuscle(Builder& b) {
    const CarStyle style{Hex(0x2C6FE8), Hex(0xF4F6FA)};
    BodyLoft(b,
             {{-2.2f, 0.34f, 0.9f, 0.82f, 0.96f, 0.9f, 0.9f},
              {-1.6f, 0.3f, 0.94f, 0.86f, 1.0f, 0.96f, 0.92f},
              {-0.9f, 0.3f, 0.94f, 0.88f, 1.0f, 1.0f, 0.9f},
              {-0.55f, 0.3f, 0.94f, 0.9f, 1.0f, 1.36f, 0.74f},
              {0.3f, 0.3f, 0.94f, 0.9f, 1.0f, 1.36f, 0.74f},
              {0.75f, 0.3f, 0.94f, 0.88f, 1.0f, 1.0f, 0.92f},
              {2.05f, 0.32f, 0.94f, 0.84f, 0.98f, 0.94f, 0.9f},
              {2.3f, 0.34f, 0.9f, 0.62f, 0.94f, 0.74f, 0.86f}},
             {Body, Body, Window, Cabin, Window, Body, Body}, style);
    Lights(b, -2.2f, 2.3f, 0.66f, 0.64f, 0.17f);
    // Racing stripes down the hood and a rear wing on two posts.
    Box(b, {-0.22f, 0.945f, 0.78f}, {0.22f, 0.97f, 2.1f}, Hex(0xF4F6FA));
    for (float x : {-0.6f, 0.6f})
        Box(b, {x - 0.05f, 0.9f, -2.05f}, {x + 0.05f, 1.18f, -1.9f}, Hex(0x25272C));
    Box(b, {-0.98f, 1.18f, -2.18f}, {0.98f, 1.25f, -1.82f}, Hex(0xF4F6FA), Hex(0x25272C));
    WheelAnchors(b, 0.86f, 1.42f, -1.38f);
}

void MakeCarCity(Builder& b) {
    const CarStyle style{Hex(0xFFC22E), Hex(0x2BB3A3)};
    BodyLoft(b,
             {{-1.75f, 0.36f, 0.84f, 0.76f, 0.9f, 0.88f, 0.82f},
              {-1.62f, 0.32f, 0.88f, 0.8f, 0.94f, 1.46f, 0.76f},
              {0.35f, 0.32f, 0.9f, 0.82f, 0.96f, 1.5f, 0.76f},
              {1.05f, 0.32f, 0.9f, 0.8f, 0.96f, 0.94f, 0.86f},
              {1.7f, 0.34f, 0.86f, 0.7f, 0.9f, 0.8f, 0.78f},
              {1.85f, 0.38f, 0.8f, 0.6f, 0.84f, 0.68f, 0.7f}},
             {Window, Cabin, Window, Body, Body}, style);
    Lights(b, -1.75f, 1.85f, 0.64f, 0.6f, 0.15f);
    // Roof rails.
    for (float x : {-0.6f, 0.6f})
        Box(b, {x - 0.04f, 1.5f, -1.3f}, {x + 0.04f, 1.58f, 0.2f}, Hex(0x25272C));
    WheelAnchors(b, 0.8f, 1.15f, -1.12f);
}

void MakeCarPickup(Builder& b) {
    const CarStyle style{Hex(0x2FA84F), Hex(0x2FA84F)};
    // A tall cab over the front axle and a long, low load bed behind it.
    BodyLoft(b,
             {{-2.3f, 0.4f, 0.9f, 0.84f, 0.96f, 0.98f, 0.94f},
              {-0.45f, 0.36f, 0.92f, 0.86f, 0.98f, 1.0f, 0.94f},
              {-0.4f, 0.36f, 0.92f, 0.86f, 0.98f, 1.6f, 0.8f},
              {0.7f, 0.36f, 0.92f, 0.86f, 0.98f, 1.6f, 0.8f},
              {1.15f, 0.36f, 0.92f, 0.86f, 0.98f, 1.08f, 0.9f},
              {2.2f, 0.38f, 0.9f, 0.8f, 0.96f, 1.0f, 0.86f},
              {2.4f, 0.42f, 0.84f, 0.66f, 0.9f, 0.82f, 0.76f}},
             {Body, Window, Cabin, Window, Body, Body}, style);
    Lights(b, -2.3f, 2.4f, 0.72f, 0.64f, 0.17f);
    // The bed's floor and rails, a roll bar behind the cab and a black front bumper.
    Box(b, {-0.86f, 0.99f, -2.2f}, {0.86f, 1.01f, -0.5f}, Hex(0x25272C));
    for (float x : {-0.9f, 0.9f})
        Box(b, {x - 0.06f, 0.98f, -2.28f}, {x + 0.06f, 1.22f, -0.45f}, Hex(0x2FA84F), Hex(0x238A3F));
    Box(b, {-0.9f, 1.55f, -0.55f}, {0.9f, 1.65f, -0.45f}, Hex(0x25272C));
    Box(b, {-0.96f, 0.34f, 2.36f}, {0.96f, 0.6f, 2.5f}, Hex(0x25272C));
    WheelAnchors(b, 0.86f, 1.55f, -1.45f);
}

void MakeCarFormula(Builder& b) {
    const CarStyle style{Hex(0xFF7A1A), Hex(0xFF7A1A)};
    // A narrow, low tub with a long nose; the wheels stand clear of the body.
    BodyLoft(b,
             {{-2.2f, 0.3f, 0.46f, 0.5f, 0.5f, 0.62f, 0.4f},
              {-1.2f, 0.22f, 0.52f, 0.46f, 0.58f, 0.78f, 0.44f},
              {-0.55f, 0.22f, 0.5f, 0.46f, 0.56f, 0.98f, 0.3f},
              {0.1f, 0.22f, 0.46f, 0.44f, 0.52f, 0.7f, 0.36f},
              {1.3f, 0.24f, 0.32f, 0.4f, 0.36f, 0.52f, 0.26f},
              {2.3f, 0.28f, 0.16f, 0.34f, 0.18f, 0.4f, 0.12f}},
             {Body, Body, Window, Body, Body}, style);
    // The driver's helmet in the cockpit, the front and rear wings on their posts.
    Box(b, {-0.16f, 0.72f, -0.38f}, {0.16f, 1.0f, -0.06f}, Hex(0xF4F6FA), Hex(0x2C6FE8));
    Box(b, {-1.0f, 0.2f, 2.15f}, {1.0f, 0.28f, 2.5f}, Hex(0xF4F6FA), Hex(0x25272C));
    for (float x : {-0.35f, 0.35f})
        Box(b, {x - 0.04f, 0.6f, -2.2f}, {x + 0.04f, 1.05f, -2.05f}, Hex(0x25272C));
    Box(b, {-0.95f, 1.05f, -2.4f}, {0.95f, 1.14f, -1.95f}, Hex(0xF4F6FA), Hex(0x25272C));
    WheelAnchors(b, 0.86f, 1.45f, -1.4f);
}

void MakeCarVan(Builder& b) {
    const CarStyle style{Hex(0x8E4FD6), Hex(0xF4F6FA)};
    // A tall box with a short sloping nose.
    BodyLoft(b,
             {{-2.3f, 0.38f, 0.92f, 0.86f, 0.98f, 1.9f, 0.9f},
              {1.0f, 0.36f, 0.94f, 0.88f, 1.0f, 1.92f, 0.9f},
              {1.65f, 0.36f, 0.94f, 0.86f, 1.0f, 1.2f, 0.92f},
              {2.25f, 0.4f, 0.9f, 0.76f, 0.96f, 0.96f, 0.86f},
              {2.4f, 0.44f, 0.84f, 0.64f, 0.9f, 0.8f, 0.76f}},
             {Cabin, Window, Body, Body}, style);
    Lights(b, -2.3f, 2.4f, 0.74f, 0.66f, 0.16f);
    // A white stripe along each side and a ladder on the back door.
    for (float x : {-1.0f, 1.0f})
        Box(b, {x - 0.02f, 0.9f, -2.2f}, {x + 0.02f, 1.1f, 1.0f}, Hex(0xF4F6FA));
    for (float x : {-0.3f, 0.3f})
        Box(b, {x - 0.03f, 0.7f, -2.36f}, {x + 0.03f, 1.8f, -2.3f}, Hex(0x25272C));
    WheelAnchors(b, 0.84f, 1.5f, -1.5f);
}

void MakeCarRally(Builder& b) {
    const CarStyle style{Hex(0xF4F6FA), Hex(0xF4F6FA)};
    // A short, tall hatch on long travel: a roof scoop, a wide blue stripe and mud flaps.
    BodyLoft(b,
             {{-1.85f, 0.4f, 0.86f, 0.8f, 0.94f, 0.94f, 0.86f},
              {-1.7f, 0.36f, 0.9f, 0.84f, 0.98f, 1.42f, 0.76f},
              {0.3f, 0.36f, 0.92f, 0.86f, 1.0f, 1.46f, 0.76f},
              {1.0f, 0.36f, 0.92f, 0.84f, 1.0f, 0.98f, 0.88f},
              {1.75f, 0.38f, 0.88f, 0.74f, 0.94f, 0.84f, 0.8f},
              {1.92f, 0.42f, 0.82f, 0.64f, 0.88f, 0.72f, 0.72f}},
             {Window, Cabin, Window, Body, Body}, style);
    Lights(b, -1.85f, 1.92f, 0.68f, 0.6f, 0.15f);
    Box(b, {-0.3f, 0.985f, 1.0f}, {0.3f, 1.0f, 1.8f}, Hex(0x1F5BD6));
    Box(b, {-0.3f, 1.46f, -1.55f}, {0.3f, 1.48f, 0.25f}, Hex(0x1F5BD6));
    Box(b, {-0.2f, 1.46f, -0.2f}, {0.2f, 1.6f, 0.25f}, Hex(0x25272C));
    // Four spot lamps on the nose and the mud flaps behind the wheels.
    for (float x : {-0.45f, -0.15f, 0.15f, 0.45f})
        Box(b, {x - 0.1f, 0.82f, 1.86f}, {x + 0.1f, 0.98f, 1.98f}, Hex(0xFFF6C8), Hex(0x25272C));
    for (float x : {-0.82f, 0.82f})
        Box(b, {x - 0.14f, 0.08f, -1.72f}, {x + 0.14f, 0.5f, -1.68f}, Hex(0x1F5BD6));
    WheelAnchors(b, 0.82f, 1.2f, -1.15f);
}

void MakeCarRoadster(Builder& b) {
    const CarStyle style{Hex(0x1FB5B0), Hex(0x1FB5B0)};
    // A low open two-seater: long bonnet, short tail, a windscreen and two seats with headrests.
    BodyLoft(b,
             {{-1.95f, 0.34f, 0.8f, 0.66f, 0.88f, 0.76f, 0.76f},
              {-1.5f, 0.28f, 0.86f, 0.72f, 0.94f, 0.82f, 0.82f},
              {-0.2f, 0.28f, 0.88f, 0.74f, 0.95f, 0.8f, 0.84f},
              {0.45f, 0.28f, 0.88f, 0.74f, 0.95f, 0.82f, 0.84f},
              {1.95f, 0.3f, 0.84f, 0.62f, 0.9f, 0.7f, 0.74f},
              {2.15f, 0.34f, 0.76f, 0.5f, 0.8f, 0.56f, 0.62f}},
             {Body, Body, Body, Body, Body}, style);
    Lights(b, -1.95f, 2.15f, 0.52f, 0.56f, 0.15f);
    // The cockpit's dark floor, the seats, the windscreen frame and glass.
    Box(b, {-0.7f, 0.8f, -1.2f}, {0.7f, 0.84f, 0.35f}, Hex(0x25272C));
    for (float x : {-0.36f, 0.36f}) {
        Box(b, {x - 0.26f, 0.84f, -1.0f}, {x + 0.26f, 1.0f, -0.45f}, Hex(0xC9A27A));
        Box(b, {x - 0.24f, 0.84f, -1.08f}, {x + 0.24f, 1.3f, -0.96f}, Hex(0xC9A27A));
    }
    Box(b, {-0.78f, 0.82f, 0.42f}, {0.78f, 1.22f, 0.5f}, Hex(0x23324A), Hex(0x25272C));
    WheelAnchors(b, 0.8f, 1.35f, -1.25f);
}

void MakeCarGt(Builder& b) {
    const CarStyle style{Hex(0xB9C3CF), Hex(0xB9C3CF)};
    // A long, wide, low fastback with a black splitter, side vents and a tall rear wing.
    BodyLoft(b,
             {{-2.3f, 0.34f, 0.9f, 0.7f, 0.98f, 0.8f, 0.84f},
              {-1.9f, 0.26f, 0.96f, 0.74f, 1.04f, 0.86f, 0.9f},
              {-0.8f, 0.26f, 0.98f, 0.76f, 1.05f, 1.06f, 0.74f},
              {-0.3f, 0.26f, 0.98f, 0.76f, 1.05f, 1.16f, 0.62f},
              {0.4f, 0.26f, 0.98f, 0.76f, 1.05f, 1.16f, 0.62f},
              {1.0f, 0.26f, 0.98f, 0.74f, 1.05f, 0.84f, 0.9f},
              {2.1f, 0.28f, 0.92f, 0.6f, 0.98f, 0.66f, 0.82f},
              {2.4f, 0.3f, 0.82f, 0.46f, 0.86f, 0.52f, 0.68f}},
             {Body, Window, Window, Cabin, Window, Body, Body}, style);
    Lights(b, -2.3f, 2.4f, 0.52f, 0.64f, 0.15f);
    Box(b, {-0.98f, 0.2f, 2.3f}, {0.98f, 0.28f, 2.55f}, Hex(0x25272C));
    for (float x : {-1.06f, 1.04f})
        Box(b, {x, 0.44f, 0.95f}, {x + 0.02f, 0.62f, 1.45f}, Hex(0x25272C));
    for (float x : {-0.7f, 0.7f})
        Box(b, {x - 0.05f, 0.8f, -2.15f}, {x + 0.05f, 1.16f, -2.0f}, Hex(0x25272C));
    Box(b, {-1.02f, 1.16f, -2.35f}, {1.02f, 1.22f, -1.95f}, Hex(0xE8343A), Hex(0x25272C));
    WheelAnchors(b, 0.88f, 1.5f, -1.5f);
}

void MakeCarBuggy(Builder& b) {
    const CarStyle style{Hex(0x9BD62A), Hex(0x9BD62A)};
    // A short open tub on tall wheels with a roll cage, a spare wheel on the back and a sand-red seat.
    BodyLoft(b,
             {{-1.55f, 0.5f, 0.7f, 0.78f, 0.8f, 0.86f, 0.72f},
              {-1.3f, 0.44f, 0.76f, 0.8f, 0.86f, 0.9f, 0.8f},
              {0.6f, 0.44f, 0.76f, 0.8f, 0.86f, 0.88f, 0.8f},
              {1.45f, 0.48f, 0.66f, 0.72f, 0.76f, 0.8f, 0.68f},
              {1.7f, 0.54f, 0.56f, 0.66f, 0.62f, 0.72f, 0.56f}},
             {Body, Body, Body, Body}, style);
    Lights(b, -1.55f, 1.7f, 0.7f, 0.44f, 0.13f);
    Box(b, {-0.62f, 0.9f, -1.0f}, {0.62f, 1.06f, -0.3f}, Hex(0xC8503A));
    Box(b, {-0.62f, 0.9f, -1.1f}, {0.62f, 1.4f, -0.98f}, Hex(0xC8503A));
    const Rgba cage = Hex(0x25272C);
    for (float x : {-0.72f, 0.66f}) {
        Box(b, {x, 0.88f, -1.2f}, {x + 0.06f, 1.82f, -1.14f}, cage);
        Box(b, {x, 0.88f, 0.36f}, {x + 0.06f, 1.7f, 0.42f}, cage);
        Box(b, {x, 1.7f, -1.2f}, {x + 0.06f, 1.82f, 0.42f}, cage);
    }
    Box(b, {-0.72f, 1.76f, -1.2f}, {0.72f, 1.82f, -1.14f}, cage);
    Box(b, {-0.72f, 1.64f, 0.36f}, {0.72f, 1.7f, 0.42f}, cage);
    PrismX(b, -0.12f, 0.12f, 0.98f, -1.72f, 0.3f, 10, Hex(0x24262B), Hex(0x34373E));
    WheelAnchors(b, 0.86f, 1.15f, -1.05f);
}

void MakeWheel(Builder& b) {
    PrismX(b, -0.14f, 0.14f, 0.f, 0.f, WheelRadius, 10, Hex(0x24262B), Hex(0x34373E));
    PrismX(b, -0.16f, 0.16f, 0.f, 0.f, 0.2f, 6, Hex(0xC9CED6), Hex(0xE4E8EE));
}

// The blob shadow under a car: a grid so it can be draped over the road, dark with even alpha (0.7),
// and texture coordinates over the whole grid so a soft round texture (the BlobShadow material's)
// gives it its shape. The shadow projector replaces the alpha by the distance to the ground.
void MakeBlobShadow(Builder& b) {
    constexpr int cells = 8;
    const float hx = 1.45f, hz = 2.75f;
    const Rgba dark = Hex(0x101418, 0.7f);
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            const float u0 = static_cast<float>(i) / cells, u1 = static_cast<float>(i + 1) / cells;
            const float v0 = static_cast<float>(j) / cells, v1 = static_cast<float>(j + 1) / cells;
            const float x0 = -hx + 2.f * hx * u0, x1 = -hx + 2.f * hx * u1;
            const float z0 = -hz + 2.f * hz * v0, z1 = -hz + 2.f * hz * v1;
            // Clockwise seen from above.
            b.FaceTextured({{x0, 0.f, z0}, {x0, 0.f, z1}, {x1, 0.f, z1}, {x1, 0.f, z0}},
                           {dark, dark, dark, dark}, {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
        }
}

} // namespace ModelGen
