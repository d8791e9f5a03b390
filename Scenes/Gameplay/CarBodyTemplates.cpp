// The car bodies the player can drive: a model with four wheels at its anchors, and the parts
// that show the drift (steering wheels, tyre marks, smoke), the engine and skid sounds and the
// blob shadow. Every body moves with the same drift car.
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Models.h"
#include "Runtime/Architecture/Channels/BoolChannel.h"
#include "Runtime/Audio/CarSoundsController.h"
#include "Runtime/Audio/CarSoundsSettingsSo.h"
#include "Runtime/Cars/CarParts.h"
#include "Runtime/Collection/Inventory/InventorySO.h"
#include "Runtime/Collection/Shop/CarPaint.h"
#include "Runtime/VFX/CarSmokeController.h"
#include "Runtime/VFX/CarWheelsTrailController.h"
#include "Runtime/VFX/DriftVisualSettingsSo.h"
#include "Runtime/VFX/ShadowProjector.h"
#include "Runtime/VFX/VFXContainerSo.h"
#include "Runtime/VFX/WheelsController.h"
#include "Scenes/Collection/CollectionAssets.h"
#include "Scenes/Gameplay/RaceAssets.h"
#include "Scenes/Gameplay/RaceTemplates.h"
#include "Scenes/SceneAssets.h"
#include "Scenes/Wire.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Scenes {

namespace {

using Engine::AssetDatabase;
using Engine::GameObject;
using Engine::Vector3;
namespace A = RaceAssets;
using Tarvio::VFX::CarWheelType;

// Registers the drivable car bodies as templates. RegisterCarBodyTemplates keeps a table of
// BodyLook rows and registers one builder a row; the builder passes its row to BuildBody, which
// fills the root object. BuildBody works in an order that lets later parts use earlier ones: the
// wheels, the trails, the smoke placed from the rear wheels, the sounds, the shadow, and last
// CarParts, which gathers the controllers. A row sets only the model and the tyre mark colour; the
// remaining setup is the same for every body.
struct BodyLook {
    const char* templateName;
    // Picks the model and is also the key CarPaint takes for its painted copy.
    const char* model;
    Engine::Color tyreMarks;
};

// The blob shadow: a coarse grid (each vertex costs a ray every frame), dark in the middle and
// clear at the rim, the size of a car.
const Engine::Mesh& ShadowBlobMesh() {
    // Built on the first call and kept for the rest of the run. Renderers are given its address,
    // so a mesh local to the call would leave them with a dangling pointer.
    static const Engine::Mesh mesh = [] {
        // Four cells a side make 5 x 5 = 25 vertices, so 25 rays a frame for each shadow; eight
        // cells would make 81.
        constexpr int cells = 4;
        constexpr float width = 2.5f, length = 4.7f;
        Engine::Mesh m("Shadow Blob");
        for (int i = 0; i <= cells; ++i) {
            for (int j = 0; j <= cells; ++j) {
                // Both run from -1 to 1: i = 1 gives u = 0.25 * 2 - 1 = -0.5, which places the
                // vertex at x = -0.625. The cast has to come before the division, or whole numbers
                // would give 0 for every i below 4.
                const float u = static_cast<float>(i) / cells * 2.f - 1.f,
                            v = static_cast<float>(j) / cells * 2.f - 1.f;
                m.vertices.push_back({u * width * 0.5f, 0.f, v * length * 0.5f});
                // Held at 1 because a corner lies at about 1.41 and would get a negative alpha.
                // Alpha is 0.55 in the middle, 0.275 half way out along an axis and 0 on the whole
                // border.
                const float rim = std::min(1.f, std::sqrt(u * u + v * v));
                m.colors.push_back({0.f, 0.f, 0.f, 0.55f * (1.f - rim)});
            }
        }
        for (uint32_t i = 0; i < cells; ++i) {
            for (uint32_t j = 0; j < cells; ++j) {
                // Vertices were pushed with j running fastest, so a + 1 is the next along z and b
                // the next along x. For i = 1, j = 2, a = 7 and b = 12 give triangles 7, 8, 13 and
                // 7, 13, 12. Both wind the same way; swapping two indices would flip a face.
                const uint32_t a = i * (cells + 1) + j, b = a + cells + 1;
                m.triangles.insert(m.triangles.end(), {a, a + 1, b + 1, a, b + 1, b});
            }
        }
        m.RecalculateNormals();
        m.RecalculateBounds();
        return m;
    }();
    return mesh;
}

// The source is set to loop but not started here. Without the mixer asset it is still returned,
// only with no output group set.
Engine::AudioSource* LoopingSource(GameObject& parent, const char* name, const char* clip) {
    auto* source = GameObject::Create(name, parent.GetTransform())->AddComponent<Engine::AudioSource>();
    source->SetClip(Engine::AudioClips::Load(clip));
    source->SetLoop(true);
    // Through the car group under the effects group, so the sounds switch silences the car too.
    if (auto* mixer = AssetDatabase::TryLoad<Engine::AudioMixer>(Scenes::Assets::GameMixer))
        source->SetOutputGroup(mixer->FindGroup("Car"));
    return source;
}

// A missing model does not stop the build: the body renderer gets a null mesh and the wheels take
// their fallback places, so the controllers still have four wheels.
void BuildBody(GameObject& root, const BodyLook& look) {
    using namespace Tarvio;
    const Engine::Model* model = Engine::Models::Get(look.model);
    auto* carMaterial = AssetDatabase::TryLoad<Engine::Material>("Materials/Car");
    // The body wears the player's paint job, if one is worn.
    const Engine::Mesh* bodyMesh = model ? &model->mesh : nullptr;
    const auto* owner =
        AssetDatabase::TryLoad<InventorySystem::InventorySO>(Scenes::CollectionAssets::PlayerInventory);
    if (auto paint = Collection::CarPaint::Worn(owner); paint && model)
        bodyMesh = Collection::CarPaint::PaintedModel(look.model, *paint);
    GameObject::Create("Body Mesh", root.GetTransform())
        ->AddComponent<Engine::MeshRenderer>(bodyMesh, carMaterial);

    auto* wheels = root.AddComponent<VFX::WheelsController>();
    // The fallback serves when the model or just that anchor is missing. Positive x is the right
    // side, positive z the front. Row order becomes the order of the wheels in the controller's
    // wiring.
    const struct {
        CarWheelType type;
        const char* anchor;
        Vector3 fallback;
    } corners[] = {{CarWheelType::ForwardRight, "WheelFR", {0.8f, 0.36f, 1.3f}},
                   {CarWheelType::ForwardLeft, "WheelFL", {-0.8f, 0.36f, 1.3f}},
                   {CarWheelType::RearRight, "WheelRR", {0.8f, 0.36f, -1.3f}},
                   {CarWheelType::RearLeft, "WheelRL", {-0.8f, 0.36f, -1.3f}}};
    std::vector<GameObject*> rearWheels;
    for (auto& corner : corners) {
        auto* wheel = GameObject::Create(std::string("Wheel ") + corner.anchor, root.GetTransform());
        wheel->GetTransform()->SetLocalPosition(model ? model->Anchor(corner.anchor).value_or(corner.fallback)
                                                      : corner.fallback);
        wheel->AddComponent<Engine::MeshRenderer>(Engine::Models::GetMesh("wheel"), carMaterial);
        wheels->wiring.wheels.emplace_back(corner.type, wheel);
        if (corner.type == CarWheelType::RearRight || corner.type == CarWheelType::RearLeft)
            rearWheels.push_back(wheel);
    }

    auto* trails = root.AddComponent<VFX::CarWheelsTrailController>();
    trails->wiring.wheelTrailPrefab = {A::WheelTrailTemplate};
    trails->wiring.followTime = 1.6f;
    trails->wiring.trailWidth = 1.f;
    trails->trailColor = look.tyreMarks;

    auto* smoke = root.AddComponent<VFX::CarSmokeController>();
    Wire(smoke->wiring.vfxContainer, A::VFXContainer);
    Wire(smoke->wiring.playerTouchAccelerationChannel, A::PlayerTouchAccelerationChannel);
    for (auto* wheel : rearWheels) {
        // Hung on the root, so a turning wheel does not swing the point round. Wheel and point
        // share that parent, so local positions can be added: (0.8, 0.36, -1.3) gives (0.8, 0.16,
        // -1.6).
        auto* point = GameObject::Create("Smoke Point", root.GetTransform());
        point->GetTransform()->SetLocalPosition(wheel->GetTransform()->LocalPosition() +
                                                Vector3{0.f, -0.2f, -0.3f});
        smoke->wiring.smokeSpawnPoints.push_back(point);
    }

    auto* sounds = root.AddComponent<Runtime::Systems::Audio::CarSoundsController>();
    Wire(sounds->wiring.carSoundsSettings, "Audio/CarSoundsSettings");
    sounds->wiring.engineAudioSource = LoopingSource(root, "Engine Sound", "engine_loop");
    sounds->wiring.skidmarksAudioSource = LoopingSource(root, "Skid Sound", "skid_loop");

    // The shadow hangs above the car's base so its rays start above the road.
    auto* shadowObject = GameObject::Create("Shadow", root.GetTransform());
    shadowObject->GetTransform()->SetLocalPosition({0.f, 0.6f, 0.f});
    shadowObject->AddComponent<Engine::MeshRenderer>(
        &ShadowBlobMesh(), AssetDatabase::TryLoad<Engine::Material>("Materials/BlobShadow"));
    auto* shadow = shadowObject->AddComponent<VFX::ShadowProjector>();
    // Counted from the shadow's height of 0.6, so on a level car the rays reach 3.4 below its
    // base.
    shadow->wiring.rayDistance = 4.f;
    shadow->wiring.shadowOffset = 0.04f;
    // One bit a layer: 1 << 9 = 512, so colliders on other layers never catch the shadow.
    shadow->wiring.mask = 1u << A::GroundLayer;
    shadow->wiring.fade = Engine::AnimationCurve::Linear(0.1f, 1.f, 1.f, 0.f);

    // Comes last because it takes pointers to the four controllers made above.
    auto* parts = root.AddComponent<Cars::CarParts>();
    parts->wiring.wheelsController = wheels;
    parts->wiring.wheelsTrailController = trails;
    parts->wiring.carSmokeController = smoke;
    parts->wiring.carSoundsController = sounds;
    Wire(parts->wiring.driftVisualSettings, A::DriftVisualSettings);
}

} // namespace

// A name already registered is left as it is, so a second call adds nothing.
void RegisterCarBodyTemplates() {
    // Static because the registered builders keep references to these rows after the function has
    // returned.
    static const BodyLook looks[] = {
        {A::SportBodyTemplate, "car_sport", Engine::Color{0.08f, 0.09f, 0.11f, 0.75f}},
        {A::MuscleBodyTemplate, "car_muscle", Engine::Color{0.06f, 0.06f, 0.08f, 0.85f}},
        {A::CityBodyTemplate, "car_city", Engine::Color{0.12f, 0.12f, 0.14f, 0.65f}},
        {A::PickupBodyTemplate, "car_pickup", Engine::Color{0.07f, 0.07f, 0.08f, 0.85f}},
        {A::FormulaBodyTemplate, "car_formula", Engine::Color{0.06f, 0.06f, 0.07f, 0.8f}},
        {A::VanBodyTemplate, "car_van", Engine::Color{0.1f, 0.1f, 0.12f, 0.75f}},
        {A::RallyBodyTemplate, "car_rally", Engine::Color{0.16f, 0.12f, 0.09f, 0.7f}},
        {A::RoadsterBodyTemplate, "car_roadster", Engine::Color{0.08f, 0.08f, 0.1f, 0.75f}},
        {A::GtBodyTemplate, "car_gt", Engine::Color{0.05f, 0.05f, 0.06f, 0.85f}},
        {A::BuggyBodyTemplate, "car_buggy", Engine::Color{0.2f, 0.15f, 0.1f, 0.6f}},
    };
    // Taken by reference so that the lambda captures the table row itself; a copy would be gone
    // after its turn of the loop.
    for (const BodyLook& look : looks)
        if (!Engine::Templates::Exists(look.templateName))
            Engine::Templates::Register(look.templateName,
                                        [&look](GameObject& root) { BuildBody(root, look); });
}

} // namespace Scenes
