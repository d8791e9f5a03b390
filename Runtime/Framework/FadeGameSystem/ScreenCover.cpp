/*
 * Keeps a shared list of enabled covers, in the order they were enabled, and derives the
 * renderer's fade colour from it. The colour is worked out again whenever a cover is enabled or
 * disabled, and in each cover's late update.
 */
#include "Runtime/Framework/FadeGameSystem/ScreenCover.h"

#include "Engine/Render/Renderer.h"

#include <algorithm>

namespace Corvex::Scripts::Systems::FadeGameSystem {

namespace {
std::vector<ScreenCover*>& VisibleCovers() {
    static std::vector<ScreenCover*> covers;
    return covers;
}
} // namespace

void ScreenCover::OnEnable() {
    auto& covers = VisibleCovers();
    if (std::find(covers.begin(), covers.end(), this) == covers.end()) covers.push_back(this);
    PublishFadeColor();
}

// After the tweens of the frame have moved the opacity.
void ScreenCover::LateUpdate() {
    PublishFadeColor();
}

void ScreenCover::OnDisable() {
    auto& covers = VisibleCovers();
    covers.erase(std::remove(covers.begin(), covers.end(), this), covers.end());
    // Without this, the colour of the last cover to go would stay on the screen.
    PublishFadeColor();
}

const std::vector<ScreenCover*>& ScreenCover::Visible() {
    return VisibleCovers();
}

void ScreenCover::PublishFadeColor() {
    const auto& covers = VisibleCovers();
    // Searched from the back, so the latest enabled wins. A size of (0, 100) counts as sized,
    // since both sides must be zero or less.
    auto top = std::find_if(covers.rbegin(), covers.rend(), [](const ScreenCover* c) {
        return c->wiring.size.x <= 0.f && c->wiring.size.y <= 0.f;
    });
    Engine::Renderer::SetFadeColor(top == covers.rend() ? Engine::Color::Clear() : (*top)->DrawColor());
}

} // namespace Corvex::Scripts::Systems::FadeGameSystem
