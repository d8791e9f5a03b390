/*
 * Hooks a paint callback into the UI system's overlay while the component is enabled. The callback
 * is a free function that holds no component state: on each call it reads the visible covers
 * afresh and adds one quad for each sized one.
 */
#include "Runtime/UI/Drawing/ScreenCoverPainter.h"

#include "Engine/Core/Screen.h"
#include "Engine/UI/UiMesh.h"
#include "Engine/UI/UiSystem.h"
#include "Runtime/Framework/FadeGameSystem/ScreenCover.h"

namespace Tarvio::UI {

namespace {
void PaintCovers(Engine::UI::UiMesh& mesh) {
    using Corvex::Scripts::Systems::FadeGameSystem::ScreenCover;
    const Engine::Vector2 screen{static_cast<float>(Engine::Screen::Width()),
                                 static_cast<float>(Engine::Screen::Height())};
    mesh.SetTexture(nullptr);
    for (const ScreenCover* cover : ScreenCover::Visible()) {
        // Whole-screen covers reach the renderer as its fade colour, over everything.
        if (cover->wiring.size.x <= 0.f && cover->wiring.size.y <= 0.f) continue;
        const Engine::Vector2 size = cover->wiring.size;
        const Engine::Vector2 centre = screen * 0.5f + cover->Offset();
        // On a 1000 by 600 screen, a 200 by 100 cover with no offset runs from (400, 250) to (600,
        // 350).
        const Engine::Vector2 min = centre - size * 0.5f, max = centre + size * 0.5f;
        const Engine::Vector2 corners[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
        mesh.AddQuad(corners, {0.f, 0.f, 1.f, 1.f}, cover->DrawColor());
    }
}
} // namespace

void ScreenCoverPainter::OnEnable() {
    // A negative id means not registered, so a repeated enable cannot add the painter twice.
    if (painter_ < 0) painter_ = Engine::UI::UiSystem::AddOverlayPainter(PaintCovers);
}

void ScreenCoverPainter::OnDisable() {
    if (painter_ >= 0) Engine::UI::UiSystem::RemoveOverlayPainter(painter_);
    painter_ = -1;
}

} // namespace Tarvio::UI
