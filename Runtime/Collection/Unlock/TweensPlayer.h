// Shows and hides a group of screen elements with their pop animation: forwards each element
// appears and grows to full size, backwards it shrinks away and is switched off.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Tween/Tween.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Tarvio::Collection {

class TweensPlayer : public Engine::Component {
public:
    struct ShowTween {
        Engine::GameObject* element = nullptr;
        float duration = 0.3f;
        Engine::Tween running;
    };
    struct Wiring {
        // Each showing of the screen starts with the elements shown (true) or hidden (false), at full
        // size, whatever the last showing left them at.
        bool shownOnEnable = true;
    };
    Wiring wiring;

    void AddElement(Engine::GameObject* element, float duration = 0.3f) {
        tweens_.push_back({element, duration, {}});
    }
    // Every element from its start, in list order.
    void PlayTweens();
    void PlayReverseTweens();
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<ShowTween> tweens_;
};

} // namespace Tarvio::Collection
