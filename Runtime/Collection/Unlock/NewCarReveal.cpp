/*
 * Compares the car now driven with the id in the save store and, when they differ, fills in a
 * banner and grows it to full size. The banner's active flag is the state the methods share:
 * OnEnable switches it on and Update animates only while it is on.
 */
#include "Runtime/Collection/Unlock/NewCarReveal.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Localization.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/UI/Text.h"
#include "Runtime/Collection/Customization/CarCustomizationCell.h"
#include "Runtime/Collection/Customization/PlayerCarCustomizationController.h"
#include "Runtime/Framework/Save/SaveManager.h"

#include <algorithm>
#include <cmath>

namespace Tarvio::Collection {

using Corvex::Scripts::Systems::SaveManager;

void NewCarReveal::OnEnable() {
    using Controller = PlayerCarCustomizationController;
    wiring.banner->SetActive(false);
    if (!Controller::GetCurrentCarCustomizationInformation || !Controller::GetCustomizationCellById) return;
    const int current = Controller::GetCurrentCarCustomizationInformation().CurrentCarId();
    // Asked separately because Load falls back to the current id, which would make a missing key
    // look like an unchanged car.
    const bool known = SaveManager::Exists(SaveKey);
    const int revealed = SaveManager::Load<int>(SaveKey, current);
    // With 3 stored and 5 driven, 5 is stored at once and the next showing finds no difference.
    if (!known || revealed != current) SaveManager::Save<int>(SaveKey, current);
    if (!known || revealed == current) return;
    const CarCustomizationCell* cell = Controller::GetCustomizationCellById(current);
    if (!cell) return;
    wiring.text->SetTextKey("pregame.new_car",
                            {{"car", Engine::Localization::Content(cell->AnalyticsCarName())}});
    wiring.banner->SetActive(true);
    shownFor_ = 0.f;
    // Starts at nothing, so the banner isn't seen at full size before the first Update.
    wiring.banner->GetTransform()->SetLocalScale(Engine::Vector3::Zero());
}

void NewCarReveal::Update() {
    if (!Revealing()) return;
    // Unscaled time lets the pop run while the game's time scale is zero.
    shownFor_ += Engine::Time::UnscaledDeltaTime();
    // Pops in with a little overshoot, then stays.
    const float t = std::clamp(shownFor_ / std::max(wiring.popSeconds, 1e-3f), 0.f, 1.f);
    // Halfway, s is 1.15 and the scale 0.575; the extra fades to nothing at the end.
    const float s = 1.f + 0.15f * std::sin(t * Engine::Mathf::Pi) * (1.f - t) * 2.f;
    const float scale = t < 1.f ? t * s : 1.f;
    wiring.banner->GetTransform()->SetLocalScale({scale, scale, 1.f});
}

} // namespace Tarvio::Collection
