// The advertisement mediation stand-in's presence in the game: an object that lives for the
// whole run, ticks the stand-in on unscaled time, and draws what it shows over everything else
// (the open full-screen advertisement with its countdown, close button, reward bar and click
// area, and the banner at the bottom centre). While an advertisement is open it alone reads the
// player's input: a tap on the close button, Escape, or (once the close button shows) Enter,
// Space or the pad's A close it.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Engine::Services {

class AdsView : public Component {
public:
    static constexpr int SortingOrder = 1000;

    // Makes the view's object if there is none alive.
    static AdsView* Ensure();
    static AdsView* Current();
    // Destroys the view (tests, reset).
    static void Forget();

    void Awake() override;
    void Update() override;

    // Where the player would tap to close the open advertisement, in screen pixels.
    Vector2 CloseButtonCentre() const;
    Vector2 ClickAreaCentre() const;

private:
    void Build();
    void HandleInput();
    void Refresh();

    UI::RectTransform* ad_ = nullptr;
    UI::RectTransform* card_ = nullptr;
    UI::Image* cardImage_ = nullptr;
    UI::Text* title_ = nullptr;
    UI::Text* tagline_ = nullptr;
    UI::Text* action_ = nullptr;
    UI::Text* countdown_ = nullptr;
    UI::RectTransform* close_ = nullptr;
    UI::RectTransform* closeRing_ = nullptr;
    UI::RectTransform* rewardBar_ = nullptr;
    UI::Image* rewardFill_ = nullptr;
    UI::Text* rewardLabel_ = nullptr;
    UI::RectTransform* banner_ = nullptr;
};

} // namespace Engine::Services
