// The garage: the current car on a slowly turning turntable, wearing the paint selected in the
// shop; the unlock progress towards the next car; the way back (its button or Escape); and an
// interface element that takes the landscape or the portrait place by the screen's shape.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Runtime/Collection/Channels/ItemChannelSO.h"
#include "Runtime/UI/Displays/UIDisplay.h"

namespace InventorySystem {
class InventorySO;
}
namespace SOArchitecture::Channels {
class VoidChannelSO;
}
namespace Engine {
class GameObject;
class MeshRenderer;
class Material;
} // namespace Engine
namespace InventorySystem {
class InventorySO;
}

namespace Tarvio::Collection {

class CarFiller;

class Turntable : public Engine::Component {
public:
    struct Wiring {
        float degreesPerSecond = 18.f;
    };
    Wiring wiring;
    void Update() override;
};

// Builds the current car's body and wheels under it as the player drives it (in the paint worn),
// and repaints the body with each paint the player then pages to in the shop (owned or not, to
// try it on). The shop's own announcement of its stored page, before the first frame, is not the
// player's choice and leaves the car as driven.
class GaragePreview : public Engine::Component {
public:
    struct Wiring {
        Channels::ItemChannelSO* onItemSelected = nullptr;
        Engine::Material* material = nullptr;
        // Whose paint the car wears at first.
        InventorySystem::InventorySO* inventory = nullptr;
    } wiring;

    void Awake() override;
    void OnEnable() override;
    void Start() override { started_ = true; }
    const std::string& Model() const { return model_; }
    Engine::MeshRenderer* Body() const { return body_; }

private:
    void OnSelected(InventorySystem::ItemSO* item);

    std::string model_;
    Engine::MeshRenderer* body_ = nullptr;
    bool started_ = false;
};

// The name of the car on the turntable, and a preview tag under it while the player tries on a paint
// not owned (the car still races in the paint it wears).
class GarageCarCaption : public Engine::Component {
public:
    struct Wiring {
        Channels::ItemChannelSO* onItemSelected = nullptr;
        InventorySystem::InventorySO* inventory = nullptr;
        Engine::UI::Text* nameText = nullptr;
        Engine::GameObject* previewTag = nullptr;
    } wiring;

    void OnEnable() override;
    void Start() override { started_ = true; }
    bool Previewing() const { return previewing_; }

private:
    void OnSelected(InventorySystem::ItemSO* item);
    void Show();

    bool started_ = false;
    bool previewing_ = false;
};

// The bar of the car being earned as it stands, its name and "points / cost".
class GarageUnlockProgress : public Engine::Component {
public:
    struct Wiring {
        CarFiller* carFiller = nullptr;
        Engine::UI::Text* carNameText = nullptr;
        Engine::UI::Text* pointsText = nullptr;
    } wiring;

    void OnEnable() override;
};

// A wider view on a tall screen, so the whole car fits across it.
class AspectFieldOfView : public Engine::Component {
public:
    struct Wiring {
        float landscape = 42.f;
        float portrait = 64.f;
    };
    Wiring wiring;
    void LateUpdate() override;
};

// Escape leaves like the back button.
class EscapeRaisesChannel : public Engine::Component {
public:
    struct Wiring {
        SOArchitecture::Channels::VoidChannelSO* channel = nullptr;
    };
    Wiring wiring;
    void Update() override;
};

// Takes the landscape place on a screen wider than tall (and at least `minLandscapeWidth` wide in
// its parent's units, so panels side by side do not overlap), else the portrait place.
class AspectPlacement : public Engine::Component {
public:
    struct Place {
        Engine::Vector2 anchor;
        Engine::Vector2 position;
    };
    struct Wiring {
        Place landscape;
        Place portrait;
        float minLandscapeWidth = 0.f;
    };
    Wiring wiring;
    void LateUpdate() override;
};

// The name of the item selected in the shop.
class UIItemNameDisplay : public UI::UIDisplay<InventorySystem::ItemSO*> {
public:
    struct Output {
        Engine::UI::Text* text = nullptr;
    };
    Output output;

protected:
    void OnRefresh(InventorySystem::ItemSO* item) override;
};

} // namespace Tarvio::Collection
