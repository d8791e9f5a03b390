// The floating "+ points" label beside the drifting car: follows its target position, counts
// toward the combo's points, fades in when a combo starts and out when it ends.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Render/FramingTransposer.h"

#include <functional>
#include <string>

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace Tarvio::Race {

class DriftPointsSettingsSo;

class DriftPointsAnimationController : public Engine::Component {
public:
    static constexpr float FadeInTime = 0.75f;

    void InitializeController(DriftPointsSettingsSo* settings);
    void AnimateDriftPoints(Engine::Vector3 targetPointsPos, int targetValue);
    // Fades the label in or out; does nothing (and never calls back) when the state is unchanged.
    void HandleChangedActivationState(bool isActive, std::function<void()> onFullyCompletedCallback,
                                      bool fastShow = false, float fastShowTime = 0.f);
    void ResetDriftPoints(Engine::Vector3 resetPosition, float resetValue);
    void ToDefaultState();

    static std::string GetPointsString(float value);
    float GetFadeTime(bool fadeIn) const;
    // Stores the new state; true when it differs from the old one.
    bool CheckChangedCurrentActivationState(bool isActive);
    static Engine::Color GetTransparencyColor(Engine::Color color, float alpha) {
        return {color.r, color.g, color.b, alpha};
    }

    // What the label shows now.
    const std::string& Text() const { return text_; }
    Engine::Color TextColor() const { return textColor_; }
    bool IsActiveNow() const { return isActiveNow_; }
    float CurrentPointsValue() const { return currentPointsValue_; }

    // Keeps the interface text over the label's place in the world.
    void LateUpdate() override;
    void OnDestroy() override { ToDefaultState(); }

    struct Wiring {
        // Where the label floats (this object's transform when unset).
        Engine::Optional<Engine::Transform*> pointsTransform = nullptr;
        // The text that shows the label, if any (anchored at its canvas's lower left).
        Engine::Optional<Engine::UI::Text*> pointsText = nullptr;
        // A panel kept behind the text, so it reads on any ground; it fades with the text.
        Engine::Optional<Engine::UI::Image*> backing = nullptr;
        // Where on screen the label may float, in fractions of the screen: clear of the HUD.
        Engine::ScreenZone screenZone{};
    };
    Wiring wiring;

private:
    Engine::Transform* LabelTransform() const;
    void SetText(std::string text);
    void SetTextColor(Engine::Color color);

    DriftPointsSettingsSo* driftPointsSettings_ = nullptr;
    float currentPointsValue_ = 0.f;
    bool isActiveNow_ = false;
    std::string text_;
    Engine::Color textColor_ = Engine::Color::White();
    float backingAlpha_ = 1.f;
};

} // namespace Tarvio::Race
