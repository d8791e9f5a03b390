// A full-screen (or sized) cover drawn over the game: a colour with an opacity, an offset from the
// screen centre and a size in pixels (zero size = the whole screen). The fades animate covers.
// The last enabled full-screen cover sets the renderer's fade colour each frame (clear when none
// is left); sized covers are listed for the interface to draw.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"

#include <vector>

namespace Corvex::Scripts::Systems::FadeGameSystem {

class ScreenCover : public Engine::Component {
public:
    struct Wiring {
        Engine::Color color = Engine::Color::Black();
        // Zero: the whole screen.
        Engine::Vector2 size{};
    };
    Wiring wiring;

    float Alpha() const { return alpha_; }
    void SetAlpha(float value) { alpha_ = value; }
    // From the screen's centre; the fade animations move it.
    Engine::Vector2 Offset() const { return offset_; }
    void SetOffset(Engine::Vector2 value) { offset_ = value; }
    // The colour to draw: the cover's colour with its opacity.
    Engine::Color DrawColor() const {
        return {wiring.color.r, wiring.color.g, wiring.color.b, wiring.color.a * alpha_};
    }

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    // The covers to draw this frame (active and enabled).
    static const std::vector<ScreenCover*>& Visible();
    // Hands the top full-screen cover's colour to the renderer.
    static void PublishFadeColor();

private:
    float alpha_ = 1.f;
    Engine::Vector2 offset_{};
};

} // namespace Corvex::Scripts::Systems::FadeGameSystem
