// The start screen's reveal of a car just claimed: the first time the start screen shows after
// the car the player drives changed, a banner names it ("NEW CAR: Blue Muscle") and pops in. The
// car last revealed is kept in the save store, so a claim is revealed once, also across a restart;
// a first launch reveals nothing (the starting car is no news).
#pragma once

#include "Engine/Core/Component.h"

namespace Engine::UI {
class Text;
}

namespace Tarvio::Collection {

class NewCarReveal : public Engine::Component {
public:
    static constexpr const char* SaveKey = "RevealedCarId";
    struct Wiring {
        Engine::GameObject* banner = nullptr;
        Engine::UI::Text* text = nullptr;
        float popSeconds = 0.35f;
    } wiring;

    void OnEnable() override;
    void Update() override;
    bool Revealing() const { return wiring.banner->ActiveSelf(); }

private:
    float shownFor_ = 0.f;
};

} // namespace Tarvio::Collection
