// The garage scene, loaded while the garage state is current: the player's car on a turntable,
// far below the level so nothing of the road shows behind it, its own camera, and the garage
// screen (GarageView) with the unlock progress and the paint shop.
#include "Engine/Core/GameObject.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Models.h"
#include "Runtime/Collection/Channels/ItemChannelSO.h"
#include "Runtime/Collection/Inventory/InventorySO.h"
#include "Runtime/UI/Garage/GarageComponents.h"
#include "Scenes/Collection/CollectionAssets.h"
#include "Scenes/SceneBuilders.h"
#include "Scenes/Wire.h"

#include <cmath>

namespace Scenes {

namespace {

using Engine::GameObject;

constexpr Engine::Vector3 TurntableCentre{0.f, -1000.f, 0.f};

// A low many-sided disc the car stands on, its rim darker than its top.
const Engine::Mesh& TurntableMesh() {
    static const Engine::Mesh mesh = [] {
        constexpr int sides = 40;
        constexpr float radius = 3.6f, height = 0.12f;
        Engine::Mesh m("Turntable");
        const Engine::Color top{0.80f, 0.84f, 0.92f, 1.f}, rim{0.36f, 0.40f, 0.52f, 1.f};
        for (int i = 0; i < sides; ++i) {
            const float a0 = 2.f * Engine::Mathf::Pi * static_cast<float>(i) / sides,
                        a1 = 2.f * Engine::Mathf::Pi * static_cast<float>(i + 1) / sides;
            const Engine::Vector3 p0{radius * std::sin(a0), height, radius * std::cos(a0)};
            const Engine::Vector3 p1{radius * std::sin(a1), height, radius * std::cos(a1)};
            const auto base = static_cast<uint32_t>(m.vertices.size());
            // Top wedge, clockwise seen from above, then the rim quad.
            m.vertices.insert(m.vertices.end(),
                              {{0.f, height, 0.f}, p0, p1, {p0.x, 0.f, p0.z}, {p1.x, 0.f, p1.z}});
            m.colors.insert(m.colors.end(), {top, top, top, rim, rim});
            m.vertices.insert(m.vertices.end(), {p0, p1});
            m.colors.insert(m.colors.end(), {rim, rim});
            m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base + 5, base + 3, base + 4,
                                                   base + 5, base + 4, base + 6});
        }
        m.RecalculateNormals();
        m.RecalculateBounds();
        return m;
    }();
    return mesh;
}

void AddTurntable(Engine::Scene& scene) {
    Engine::Material* material = nullptr;
    Wire(material, "Materials/Car");
    auto* stand = GameObject::Create("Turntable", &scene);
    stand->GetTransform()->SetPosition(TurntableCentre);
    stand->AddComponent<Tarvio::Collection::Turntable>();
    stand->AddComponent<Engine::MeshRenderer>(&TurntableMesh(), material);
    auto* car = GameObject::Create("Car", stand->GetTransform());
    car->GetTransform()->SetLocalPosition({0.f, 0.12f, 0.f});
    auto* preview = car->AddComponent<Tarvio::Collection::GaragePreview>();
    WireRequired(preview->wiring.onItemSelected, CollectionAssets::ItemSelectedChannel);
    preview->wiring.material = material;
    Wire(preview->wiring.inventory, CollectionAssets::PlayerInventory);
}

void AddCamera(Engine::Scene& scene) {
    auto* cameraObject = GameObject::Create("Garage Camera", &scene);
    cameraObject->SetTag(Engine::Camera::MainCameraTag);
    // Above and in front of the stand, looking down at it; the car sits in the screen's upper
    // part, clear of the panels below.
    cameraObject->GetTransform()->SetPositionAndRotation(TurntableCentre + Engine::Vector3{0.f, 3.4f, -10.5f},
                                                         Engine::Quaternion::Euler(21.f, 0.f, 0.f));
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    cameraObject->AddComponent<Tarvio::Collection::AspectFieldOfView>();
    camera->farClipPlane = 80.f;
    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.16f, 0.22f, 0.40f, 1.f};
}

} // namespace

void BuildGarageScene(Engine::Scene& scene) {
    AddTurntable(scene);
    AddCamera(scene);
    BuildGarageView(scene);
}

} // namespace Scenes
