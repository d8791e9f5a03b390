/*
 * Builds the garage's view of the player's current car and keeps it in step with the shop. The
 * body and wheels are made once on waking; a later selection only swaps the body's mesh, while the
 * caption works out separately whether that paint is owned. Both ignore selections until they have
 * started. Car data comes through controller hooks that may be unset, so each reader tests them
 * and has its own fallback. The aspect components choose afresh every frame, so a resize needs no
 * event.
 */
#include "Runtime/UI/Garage/GarageComponents.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Localization.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Models.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Collection/Customization/CarCustomizationCell.h"
#include "Runtime/Collection/Customization/PlayerCarCustomizationController.h"
#include "Runtime/Collection/Inventory/InventorySO.h"
#include "Runtime/Collection/Shop/CarPaint.h"
#include "Runtime/Collection/Unlock/CarFiller.h"
#include "Runtime/Framework/Currency/GameCurrencyManager.h"

namespace Tarvio::Collection {

void Turntable::Update() {
    Engine::Transform* t = GetTransform();
    // The new turn is multiplied on the right, so it is about the object's own Y axis even if the
    // object is tilted. Scaling by delta time keeps the speed independent of frame rate: 18
    // degrees a second is 0.3 degrees in a frame of 1/60 s.
    t->SetLocalRotation(
        t->LocalRotation() *
        Engine::Quaternion::Euler(0.f, wiring.degreesPerSecond * Engine::Time::DeltaTime(), 0.f));
}

namespace {
// Gives null when the lookup hook is unset, so callers must test the result before using it.
const CarCustomizationCell* Cell(int id) {
    using Controller = PlayerCarCustomizationController;
    return Controller::GetCustomizationCellById ? Controller::GetCustomizationCellById(id) : nullptr;
}
} // namespace

void GaragePreview::Awake() {
    using Controller = PlayerCarCustomizationController;
    const CarCustomizationCell* cell =
        Controller::GetCurrentCarCustomizationInformation
            ? Cell(Controller::GetCurrentCarCustomizationInformation().CurrentCarId())
            : nullptr;
    // Kept as a member because OnSelected needs the same name to fetch the repainted mesh.
    model_ = cell ? cell->model : "car_sport";
    const Engine::Model* model = Engine::Models::Get(model_);
    // Leaves body_ null, which later makes OnSelected do nothing.
    if (!model) return;
    const Engine::Mesh* mesh = &model->mesh;
    // The worn paint replaces the plain mesh before the renderer is made, so the car never appears
    // unpainted first.
    if (auto paint = CarPaint::Worn(wiring.inventory)) mesh = CarPaint::PaintedModel(model_, *paint);
    body_ = Engine::GameObject::Create("Body", GetTransform())
                ->AddComponent<Engine::MeshRenderer>(mesh, wiring.material);
    for (const char* anchor : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}) {
        auto* wheel = Engine::GameObject::Create(anchor, GetTransform());
        // A model lacking this anchor gets the wheel at the parent's origin.
        wheel->GetTransform()->SetLocalPosition(model->Anchor(anchor).value_or(Engine::Vector3{}));
        wheel->AddComponent<Engine::MeshRenderer>(Engine::Models::GetMesh("wheel"), wiring.material);
    }
}

void GaragePreview::OnEnable() {
    ListenWhileEnabled(wiring.onItemSelected, &GaragePreview::OnSelected);
}

void GaragePreview::OnSelected(InventorySystem::ItemSO* item) {
    auto* paint = dynamic_cast<PaintJobItemSO*>(item);
    if (!started_ || !paint || !body_) return;
    // With no painted mesh for this colour, the body keeps the paint it had.
    if (const Engine::Mesh* mesh = CarPaint::PaintedModel(model_, paint->color)) body_->SetMesh(mesh);
}

void GarageCarCaption::OnEnable() {
    ListenWhileEnabled(wiring.onItemSelected, &GarageCarCaption::OnSelected);
    // Enabling again drops an earlier try-on, so the tag stays hidden until the next selection.
    previewing_ = false;
    Show();
}

void GarageCarCaption::OnSelected(InventorySystem::ItemSO* item) {
    // An item that is not a paint job leaves the tag as it was.
    if (!started_ || !dynamic_cast<PaintJobItemSO*>(item)) return;
    previewing_ = !wiring.inventory->Contains(item, 1);
    Show();
}

void GarageCarCaption::Show() {
    using Controller = PlayerCarCustomizationController;
    const CarCustomizationCell* cell =
        Controller::GetCurrentCarCustomizationInformation
            ? Cell(Controller::GetCurrentCarCustomizationInformation().CurrentCarId())
            : nullptr;
    // Without a cell the name is cleared, not left showing an earlier car.
    wiring.nameText->SetText(cell ? Engine::Localization::Content(cell->AnalyticsCarName()) : std::string());
    wiring.previewTag->SetActive(previewing_);
}

void GarageUnlockProgress::OnEnable() {
    using Controller = PlayerCarCustomizationController;
    // Here and on a missing cell the widgets keep whatever they already show.
    if (!Controller::GetCurrentCarCustomizationInformation) return;
    const CarCustomizationInformation info = Controller::GetCurrentCarCustomizationInformation();
    const CarCustomizationCell* cell = Cell(info.OpeningCarId());
    if (!cell) return;
    // The casts make this a floating-point division: 300 points towards a cost of 1200 fill 0.25
    // of the bar.
    wiring.carFiller->UpdateData(cell->CarBackgroundIcon(), cell->CarFrontIcon(),
                                 static_cast<float>(info.OpeningCarDriftPoints()) /
                                     static_cast<float>(cell->DriftPointsCost()));
    wiring.carNameText->SetText(Engine::Localization::Content(cell->AnalyticsCarName()));
    wiring.pointsText->SetText(Corvex::Scripts::Systems::GameCurrencyManager::GetDisplayString(
                                   static_cast<float>(info.OpeningCarDriftPoints())) +
                               " / " +
                               Corvex::Scripts::Systems::GameCurrencyManager::GetDisplayString(
                                   static_cast<float>(cell->DriftPointsCost())));
}

void AspectFieldOfView::LateUpdate() {
    // A square screen counts as landscape.
    if (auto* camera = GetComponent<Engine::Camera>())
        camera->fieldOfView =
            Engine::Screen::Width() >= Engine::Screen::Height() ? wiring.landscape : wiring.portrait;
}

void EscapeRaisesChannel::Update() {
    if (Engine::Input::GetKeyDown(Engine::Key::Escape)) wiring.channel->Raise();
}

void AspectPlacement::LateUpdate() {
    auto* rect = GetComponent<Engine::UI::RectTransform>();
    Engine::UI::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    if (!parent) return;
    const Engine::UI::Rect bounds = parent->GetRect();
    // Both tests must pass: with a minimum of 900, a parent of 800 by 600 takes the portrait place
    // although it is wider than tall.
    const bool landscape = bounds.width >= bounds.height && bounds.width >= wiring.minLandscapeWidth;
    const Place& place = landscape ? wiring.landscape : wiring.portrait;
    // Equal anchors pin the element to one point of the parent without stretching it, and the
    // matching pivot lines up the same point of the element. An anchor of (1, 0.5) sets the middle
    // of its right edge on the middle of the parent's right edge, moved by the place's position.
    rect->SetAnchors(place.anchor, place.anchor);
    rect->SetPivot(place.anchor);
    rect->SetAnchoredPosition(place.position);
}

// A null item clears the text.
void UIItemNameDisplay::OnRefresh(InventorySystem::ItemSO* item) {
    if (output.text)
        output.text->SetText(item ? Engine::Localization::Content(item->ItemName()) : std::string());
}

} // namespace Tarvio::Collection
