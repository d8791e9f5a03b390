// Every text of the race HUD, and the floating drift label, reads at a contrast of at least
// 4.5:1 against the panel behind it, whatever the ground under the panel (white snow or a black
// night): the panels carry the legibility, not the scenery.
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Game/HeadlessGame.h"
#include "Tests/Game/RaceWatch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

float Channel(float c) {
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float Luminance(Engine::Color c) {
    return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b);
}
float Contrast(Engine::Color a, Engine::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
Engine::Color Over(Engine::Color top, Engine::Color ground) {
    return {top.r * top.a + ground.r * (1.f - top.a), top.g * top.a + ground.g * (1.f - top.a),
            top.b * top.a + ground.b * (1.f - top.a), 1.f};
}

// The nearest image drawn under `text`: on the text's own object or one of its ancestors.
const Engine::UI::Image* PanelBehind(const Engine::UI::Text& text) {
    for (const Engine::Transform* t = text.GetTransform(); t; t = t->Parent())
        if (auto* image = t->GetGameObject()->GetComponent<Engine::UI::Image>()) return image;
    return nullptr;
}

TEST(HudContrast, EveryTextReadsOnItsPanelOverAnyGround) {
    Testing::HeadlessGame game(3, Tarvio::Race::RaceAutopilot::Options{});
    for (int frame = 0; frame < 600 && Testing::CurrentStateName() != "Gameplay"; ++frame)
        game.Frame();
    // Drift until the floating label shows at full strength, its backing with it.
    Engine::GameObject* label = nullptr;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        game.Frame();
        label = Testing::FindObject("Drift Points Text");
        if (label && label->GetComponent<Engine::UI::Text>()->GetColor().a > 0.99f) break;
    }
    ASSERT_NE(label, nullptr);
    ASSERT_GT(label->GetComponent<Engine::UI::Text>()->GetColor().a, 0.99f);
    Engine::GameObject* hud = Testing::FindObject("Gameplay HUD View");
    ASSERT_NE(hud, nullptr);
    std::vector<std::pair<const Engine::UI::Text*, const Engine::UI::Image*>> pairs;
    for (auto* text : hud->GetComponentsInChildren<Engine::UI::Text>())
        pairs.emplace_back(text, PanelBehind(*text));
    Engine::GameObject* backing = Testing::FindObject("Drift Points Backing");
    ASSERT_NE(backing, nullptr);
    pairs.emplace_back(label->GetComponent<Engine::UI::Text>(), backing->GetComponent<Engine::UI::Image>());
    ASSERT_GE(pairs.size(), 6u);
    for (const auto& [text, panel] : pairs) {
        const std::string name = text->GetGameObject()->Name();
        ASSERT_NE(panel, nullptr) << name << " has no panel behind it";
        Engine::Color ink = text->GetColor();
        ink.a = 1.f; // as it shows at full strength
        Engine::Color back = panel->GetColor();
        for (Engine::Color ground : {Engine::Color::White(), Engine::Color::Black()})
            EXPECT_GE(Contrast(ink, Over(back, ground)), 4.5f) << name << " over " << ground.r;
    }
}

} // namespace
