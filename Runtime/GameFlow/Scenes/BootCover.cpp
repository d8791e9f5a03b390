/*
 * Puts a black cover on a persistent object and, after each frame's updates, looks through the
 * visible covers for another full-screen one. Finding it destroys the whole object, cover
 * included.
 */
#include "Runtime/GameFlow/Scenes/BootCover.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Runtime/Framework/FadeGameSystem/ScreenCover.h"

#include <algorithm>

namespace Tarvio::GameFlow {

using Corvex::Scripts::Systems::FadeGameSystem::ScreenCover;

BootCover* BootCover::AddTo(Engine::GameObject& object) {
    auto* cover = object.AddComponent<ScreenCover>();
    cover->wiring.color = Engine::Color::Black();
    cover->SetAlpha(1.f);
    Engine::SceneManager::DontDestroyOnLoad(&object);
    return object.AddComponent<BootCover>();
}

void BootCover::LateUpdate() {
    const auto* own = GetComponent<ScreenCover>();
    const auto& visible = ScreenCover::Visible();
    // A cover counts as full-screen when neither size is positive: 0 by 0 does, 200 by 0 does not.
    // Its own cover is skipped, or it would end itself.
    const bool another = std::any_of(visible.begin(), visible.end(), [own](const ScreenCover* cover) {
        return cover != own && cover->wiring.size.x <= 0.f && cover->wiring.size.y <= 0.f;
    });
    if (another) Destroy(GetGameObject());
}

} // namespace Tarvio::GameFlow
