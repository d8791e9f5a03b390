// The pre-game screen's way into the garage, where the player's cars and paint jobs are.
#include "Engine/Core/AssetDatabase.h"
#include "Runtime/UI/Screens/ChannelButton.h"
#include "Scenes/Collection/CollectionAssets.h"
#include "Scenes/UI/GameViews.h"
#include "Scenes/UI/UiKit.h"

namespace Scenes {

void BuildGarageButton(Engine::UI::RectTransform* parent) {
    auto* channel = OptionalAsset<SOArchitecture::BaseChannelSO>(CollectionAssets::OpenGarageChannel);
    if (!channel) return;
    Tarvio::UI::Buttons::Button* button = UiKit::PillButton(parent, "Garage", {0.f, 0.f}, {200.f, 64.f},
                                                            {24.f, 20.f}, "GARAGE", UiKit::Palette::Panel);
    auto* raiser = button->GetGameObject()->AddComponent<Tarvio::UI::ChannelButton>();
    raiser->wiring.button = button;
    raiser->wiring.channel = channel;
}

} // namespace Scenes
