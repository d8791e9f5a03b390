// The finish line a location scene places where its level file says: the chequered arch with
// its lap counter and confetti, the trigger the car crosses, and a gate just past the line that
// celebrates the last lap.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Models.h"
#include "Runtime/Architecture/Channels/FloatChannelSO.h"
#include "Runtime/Race/Finish/FinishLineController.h"
#include "Runtime/Race/Finish/FinishVisualController.h"
#include "Runtime/Race/Finish/MiniFinishAnimationController.h"
#include "Runtime/VFX/VFXContainerSo.h"
#include "Scenes/Gameplay/RaceAssets.h"
#include "Scenes/Gameplay/RaceTemplates.h"
#include "Scenes/Wire.h"

namespace Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector3;
namespace A = RaceAssets;
using namespace Tarvio::Race;

// The position is relative to the parent, so parts keep their places when the finish line is moved
// or turned as a whole.
GameObject* Child(GameObject& parent, const char* name, Vector3 localPosition) {
    auto* child = GameObject::Create(name, parent.GetTransform());
    child->GetTransform()->SetLocalPosition(localPosition);
    return child;
}

// A trigger volume across the road, reporting to `listener`.
template <class T> T* AddTrigger(GameObject& object, Vector3 size) {
    // Raising the centre by half the height stands the box on the object's origin: a height of 5
    // gives a centre at 2.5 and a span from 0 to 5.
    auto* trigger = object.AddComponent<Engine::BoxCollider>(size, Vector3{0.f, size.y * 0.5f, 0.f});
    trigger->isTrigger = true;
    return object.AddComponent<T>();
}

void BuildFinishLine(GameObject& root) {
    auto* scenery = Engine::AssetDatabase::TryLoad<Engine::Material>("Materials/Scenery");
    auto* vfx = Engine::AssetDatabase::TryLoad<Tarvio::VFX::VFXContainerSo>(A::VFXContainer);

    auto* arch = Child(root, "Finish Arch", {});
    arch->AddComponent<Engine::MeshRenderer>(Engine::Models::GetMesh("finish_arch"), scenery);

    auto* gateObject = Child(root, "Last Lap Gate", {0.f, 0.f, 22.f});
    gateObject->AddComponent<Engine::MeshRenderer>(Engine::Models::GetMesh("gate"), scenery);
    auto* gate = gateObject->AddComponent<MiniFinishAnimationController>();
    gate->wiring.deltaLoops = 0;
    // These points hang from the gate, not the root, so they inherit its offset of 22: the left
    // one lies at (-5, 4, 22) as seen from the root.
    gate->wiring.animationPoints = {Child(*gateObject, "Confetti Left", {-5.f, 4.f, 0.f})->GetTransform(),
                                    Child(*gateObject, "Confetti Right", {5.f, 4.f, 0.f})->GetTransform()};
    // The controller has to exist first, since the trigger's listener is handed a pointer to it.
    // Both sit on the gate object.
    AddTrigger<MiniFinishPhysicsInteraction>(*gateObject, {12.f, 5.f, 1.5f})->wiring.miniFinishController =
        gate;

    // Built after the arch and the gate because it keeps pointers to both.
    auto* visual = root.AddComponent<FinishVisualController>();
    visual->wiring.vfxContainer = vfx;
    visual->wiring.finishGfxTransform = arch->GetTransform();
    visual->wiring.finishConfettiPoints = {
        Child(root, "Finish Confetti Left", {-5.6f, 5.2f, 0.f})->GetTransform(),
        Child(root, "Finish Confetti Right", {5.6f, 5.2f, 0.f})->GetTransform()};
    visual->wiring.miniFinishAnimationControllers = {gate};

    // The references run in one chain, from the trigger's listener to this controller, then to the
    // visuals, and from there to the gate's controller, so the parts are created in the reverse
    // order.
    auto* finish = root.AddComponent<FinishLineController>();
    finish->wiring.finishVisualController = visual;
    Wire(finish->wiring.sendProgressChannel, A::RaceProgressChannel);
    AddTrigger<FinishLinePhysicsInteraction>(*Child(root, "Finish Trigger", {}), {12.f, 5.f, 1.5f})
        ->wiring.finishLineController = finish;
}

} // namespace

void RegisterFinishTemplates() {
    // A second call finds the name taken and leaves the first registration in place.
    if (!Engine::Templates::Exists(A::FinishLineTemplate))
        Engine::Templates::Register(A::FinishLineTemplate, BuildFinishLine);
}

} // namespace Scenes
