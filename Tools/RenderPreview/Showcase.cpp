/*
 * Builds a small road scene once, in the constructor, and then poses it for whatever time Place is
 * given. AtDistance describes the road's centre line, and the road pieces, gate, cones, scenery
 * clearance, car, predicted line and camera all take their positions from it, so a change there
 * moves them together. The constructor fills car_, path_ and camera_ before Place uses them.
 * objects_ is a running total that the building steps add to by hand.
 */
#include "Showcase.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Models.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/TrailRenderer.h"

#include <string>
#include <vector>

namespace RenderPreview {

using namespace Engine;

namespace {
constexpr float Radius = 34.f;   // of the bend
constexpr float Straight = 60.f; // before the bend
constexpr float RoadWidth = 9.f;
constexpr float PieceLength = 4.f;
constexpr float Speed = 16.f;

// The road's centre line by distance: a straight along +z, a quarter circle to the right, then a
// straight along +x.
struct PathPoint {
    Vector3 position;
    // Unit length in all three sections, so callers scale it straight into an offset.
    Vector3 forward;
};
// Has no limits at either end: s below 0 runs back along the first straight and large s runs on
// along the last. The arc is 34 * pi / 2, about 53.4 long, so the bend spans s = 60 to 113.4.
PathPoint AtDistance(float s) {
    const float arc = Radius * Mathf::Pi * 0.5f;
    if (s < Straight) return {{0.f, 0.f, s}, Vector3::Forward()};
    if (s < Straight + arc) {
        // Arc length over radius is the angle turned. At 0 this gives (0, 0, 60) heading +z and at
        // pi / 2 (34, 0, 94) heading +x, so both joints meet the straights without a jump.
        const float a = (s - Straight) / Radius;
        return {{Radius - Radius * Mathf::Cos(a), 0.f, Straight + Radius * Mathf::Sin(a)},
                {Mathf::Sin(a), 0.f, Mathf::Cos(a)}};
    }
    const float rest = s - Straight - arc;
    return {{Radius + rest, 0.f, Straight + Radius}, Vector3::Right()};
}
// About 193.4. The 34 has to stay equal to Radius.
constexpr float PathLength = Straight + 34.f * Mathf::Pi * 0.5f + 80.f;

// Pass isStatic = false for whatever moves later: static renderers are baked into batches on the
// first drawn frame. The car, wheels and shadow do so because Place moves them.
GameObject* Spawn(const std::string& model, const char* material, Vector3 at, Quaternion rotation,
                  Vector3 scale = {1.f, 1.f, 1.f}, bool isStatic = true, Transform* parent = nullptr) {
    GameObject* go = parent ? GameObject::Create(model, parent) : GameObject::Create(model);
    go->GetTransform()->SetPosition(at);
    go->GetTransform()->SetRotation(rotation);
    go->GetTransform()->SetLocalScale(scale);
    auto* r = go->AddComponent<MeshRenderer>(Models::GetMesh(model), AssetDatabase::Load<Material>(material));
    r->SetStatic(isStatic);
    return go;
}

// Samples the centre line every 2 units, so the result can be slightly too large: a point 7.5 from
// a straight and midway between samples gives about 7.57.
float DistanceToRoad(Vector3 p) {
    float best = 1e9f;
    for (float s = -20.f; s < PathLength; s += 2.f)
        best = Mathf::Min(best, Vector3::Distance(p, AtDistance(s).position));
    return best;
}

Gradient Fade(Color c, float from, float to) {
    return Gradient({{c, 0.f}, {c, 1.f}}, {{from, 0.f}, {to, 1.f}});
}
} // namespace

Showcase::Showcase(int props, const std::string& car) {
    AddRoad();
    AddScenery(props);
    AddCar(car);
    AddPathAndCamera();
}

// The sun, the ground, the road with its bend, the start arch and a gate.
void Showcase::AddRoad() {
    auto* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetRotation(Quaternion::Euler(50.f, -30.f, 0.f));
    sun->AddComponent<Light>();

    // Tile centres run from -160 to 240 in x and -120 to 240 in z, enclosing the area AddScenery
    // scatters over.
    for (int i = -4; i <= 6; ++i)
        for (int j = -3; j <= 6; ++j) {
            Spawn("ground", "Materials/Ground", {i * 40.f, -0.2f, j * 40.f}, Quaternion::Identity());
            ++objects_;
        }
    // Starts behind zero so there is road under the camera, which begins 11 units behind the car.
    for (float s = -20.f; s < PathLength; s += PieceLength) {
        // Pieces start at their origin and run along +z; turned by the heading at their middle.
        const PathPoint start = AtDistance(s), middle = AtDistance(s + PieceLength * 0.5f);
        // Steps of 4 from -20 reach 0 on the sixth piece; its neighbours are 4 away, so only that
        // one is the finish piece.
        const char* piece = Mathf::Abs(s) < 1.f ? "road_finish" : "road";
        // Slightly long pieces close the wedges on the outside of the bend.
        Spawn(piece, "Materials/Road", start.position + Vector3{0.f, -0.25f, 0.f},
              Quaternion::LookRotation(middle.forward), {RoadWidth * 0.5f, 1.f, PieceLength * 1.15f});
        ++objects_;
    }
    Spawn("finish_arch", "Materials/Scenery", {0.f, 0.f, 2.f}, Quaternion::Identity(), {0.85f, 1.f, 1.f});
    // 30 units into the bend is an angle of 30 / 34, about 50 degrees, hence the turned gate.
    const PathPoint gate = AtDistance(Straight + 30.f);
    Spawn("gate", "Materials/Scenery", gate.position, Quaternion::LookRotation(gate.forward),
          {0.85f, 1.f, 1.f});
    objects_ += 2;
}

// `props` trees, rocks and bushes off the road, and cones on the inside of the bend.
void Showcase::AddScenery(int props) {
    RandomSource rng;
    // A fixed seed repeats the same layout, which keeps pictures and timings comparable between
    // runs.
    rng.Seed(7);
    const char* kinds[] = {"tree_pine", "tree_round", "tree_pine", "rock", "bush", "tree_round"};
    // The cap of 20 tries per prop guarantees an end even if many points are rejected, so fewer
    // than `props` may be placed.
    for (int placed = 0, tries = 0; placed < props && tries < props * 20; ++tries) {
        const Vector3 at{rng.Range(-140.f, 220.f), 0.f, rng.Range(-100.f, 240.f)};
        const float d = DistanceToRoad(at);
        // Keeps origins at least 7.5 from the centre line, 3 beyond the road's edge.
        if (d < RoadWidth * 0.5f + 3.f) continue;
        const float s = rng.Range(0.8f, 1.4f);
        Spawn(kinds[rng.Range(0, 6)], "Materials/Scenery", at,
              Quaternion::Euler(0.f, rng.Range(0.f, 360.f), 0.f), {s, s, s});
        ++placed;
        ++objects_;
    }
    // Cones on the inside of the bend.
    for (int i = 0; i < 8; ++i) {
        // Distances 66 to 108, all within the bend.
        const PathPoint p = AtDistance(Straight + 6.f + i * 6.f);
        // Up cross forward points right, the inner side of this bend; 5.7 is 1.2 past the road's
        // edge.
        const Vector3 inside = Vector3::Cross(Vector3::Up(), p.forward) * (RoadWidth * 0.5f + 1.2f);
        Spawn("traffic_cone", "Materials/Scenery", p.position + inside, Quaternion::Identity());
        ++objects_;
    }
}

// The car with its wheels, the rear wheels' trails and smoke, and its blob shadow.
void Showcase::AddCar(const std::string& car) {
    car_ = Spawn(car, "Materials/Car", {}, Quaternion::Identity(), {1.f, 1.f, 1.f}, false);
    // `car` must name an existing model with all four wheel anchors, since both lookups are
    // dereferenced. main checks the model name before building the scene.
    const Model* model = Models::Get(car);
    for (const char* wheel : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}) {
        GameObject* w = Spawn("wheel", "Materials/Car", {}, Quaternion::Identity(), {1.f, 1.f, 1.f}, false,
                              car_->GetTransform());
        w->GetTransform()->SetLocalPosition(*model->Anchor(wheel));
        // Index 5 is the axle letter, F or R, and index 6 the side, so WheelFR is skipped and only
        // WheelRL and WheelRR go on.
        if (wheel[5] != 'R') continue;
        auto* trail = w->AddComponent<TrailRenderer>();
        trail->time = 1.6f;
        trail->startWidth = trail->endWidth = 0.28f;
        trail->colorGradient = Fade(Color::White(), 1.f, 0.f);
        trail->SetSharedMaterial(AssetDatabase::Load<Material>("Materials/WheelTrail"));
        auto* smoke = w->AddComponent<ParticleEmitter>();
        smoke->looping = true;
        smoke->rateOverTime = 26.f;
        smoke->startLifetime = {0.7f, 1.2f};
        smoke->startSpeed = {0.4f, 1.2f};
        smoke->startSize = {0.6f, 1.0f};
        smoke->sizeOverLifetime = {0.7f, 2.4f};
        smoke->colorOverLifetime = Fade(Color::White(), 0.8f, 0.f);
        // Positive y makes the smoke rise.
        smoke->gravity = {0.f, 0.6f, 0.f};
        smoke->drag = 0.8f;
        smoke->shapeAngle = 60.f;
        smoke->SetSharedMaterial(AssetDatabase::Load<Material>("Materials/Smoke"));
        smoke->Play();
    }
    Spawn("shadow_blob", "Materials/BlobShadow", {0.f, 0.02f, 0.f}, Quaternion::Identity(), {1.f, 1.f, 1.f},
          false, car_->GetTransform());
}

// The predicted path line ahead of the car, and the camera that follows it.
void Showcase::AddPathAndCamera() {
    auto* line = GameObject::Create("PredictedPath");
    path_ = line->AddComponent<LineRenderer>();
    path_->startWidth = 1.0f;
    path_->endWidth = 0.5f;
    path_->textureMode = LineTextureMode::Tile;
    path_->colorGradient = Gradient(
        {{Color::FromHex(0x3CF0A0), 0.f}, {Color::FromHex(0xFFE14A), 0.7f}, {Color::FromHex(0xFF5A4A), 1.f}},
        {{0.9f, 0.f}, {0.9f, 0.8f}, {0.f, 1.f}});
    path_->SetSharedMaterial(AssetDatabase::Load<Material>("Materials/PredictedPath"));

    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag(Camera::MainCameraTag);
    camera_ = cam->AddComponent<Camera>();
    camera_->fieldOfView = 55.f;
    // Covers AddCar as well, which counts nothing itself: car, four wheels, shadow, line and
    // camera.
    objects_ += 8;
}

// The poses depend on t alone, and a negative t is valid: it puts the car before the start line.
void Showcase::Place(float t) {
    const float s = t * Speed;
    const PathPoint p = AtDistance(s);
    // Drifting: in the bend the body swings out, its nose turned into the corner.
    const float bend =
        Mathf::Clamp01((s - Straight + 8.f) / 12.f) * Mathf::Clamp01((Straight + 60.f - s) / 10.f);
    // `bend` climbs from 0 at s = 52 to 1 at 64, holds until 110 and is back at 0 by 120, so the
    // full 32 degrees are reached only inside the bend.
    const Quaternion heading = Quaternion::LookRotation(p.forward) * Quaternion::Euler(0.f, 32.f * bend, 0.f);
    // Forward cross up points left, the outer side, opposite to the cones' offset.
    const Vector3 outward = Vector3::Cross(p.forward, Vector3::Up()) * (1.2f * bend);
    car_->GetTransform()->SetPositionAndRotation(p.position + outward, heading);

    std::vector<Vector3> ahead;
    // Sixteen points from 3.5 to 26 units ahead, on the centre line and not on the swung-out body.
    // The height of 0.03 keeps them just above the shadow at 0.02.
    for (int i = 1; i <= 16; ++i)
        ahead.push_back(AtDistance(s + 2.f + i * 1.5f).position + Vector3{0.f, 0.03f, 0.f});
    path_->SetPositions(ahead);
    path_->GetMaterial().textureOffset = {-t * 2.f, 0.f};

    // Uses the road's heading and not the car's, so the view does not swing with the drift angle.
    const PathPoint back = AtDistance(s - 9.f);
    const Vector3 eye = back.position + Vector3{0.f, 5.5f, 0.f} - p.forward * 2.f;
    camera_->GetTransform()->SetPosition(eye);
    camera_->GetTransform()->LookAt(p.position + p.forward * 6.f + Vector3{0.f, 0.5f, 0.f});
}

} // namespace RenderPreview
