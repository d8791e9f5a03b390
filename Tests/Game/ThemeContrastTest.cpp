// Every text of the start screen and of the race HUD reads at a contrast of at least 4.5:1
// against what is drawn right around its letters, on every authored level's theme (snow, pale
// desert and the rest) and on a landscape and a portrait screen. Measured on frames the game
// draws offscreen: the pixels of the text's own colour are its letters; those two to four pixels
// beyond them are what the letters stand on (a panel, a shadow, or the scenery showing through).
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Render/DrawnFrames.h"
#include "Engine/Render/OffscreenContext.h"
#include "Engine/Render/RenderTarget.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiSystem.h"
#include "Runtime/Autopilot/RaceReporter.h"
#include "Tests/Game/HeadlessGame.h"
#include "Tests/Game/RaceWatch.h"
#include "Tests/Support/AuthoredLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

using Tarvio::Race::RaceAutopilot;

constexpr float MinContrast = 4.5f;

float Channel(float c) {
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float Luminance(float r, float g, float b) {
    return 0.2126f * Channel(r) + 0.7152f * Channel(g) + 0.0722f * Channel(b);
}
float Contrast(float la, float lb) {
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

struct Frame {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba; // rows from the bottom
    float At(int x, int y, int c) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + c] / 255.f; }
};

// The square dilation of `mask` (width w) by `radius` pixels.
std::vector<uint8_t> Dilate(const std::vector<uint8_t>& mask, int w, int h, int radius) {
    std::vector<uint8_t> across(mask.size(), 0), out(mask.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (mask[y * w + x])
                for (int d = std::max(0, x - radius); d <= std::min(w - 1, x + radius); ++d)
                    across[y * w + d] = 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (across[y * w + x])
                for (int d = std::max(0, y - radius); d <= std::min(h - 1, y + radius); ++d)
                    out[d * w + x] = 1;
    return out;
}

// The contrast most of the ring around the letters keeps (its tenth percentile); none when the
// letters are not found in the frame.
std::optional<float> TextContrast(const Frame& frame, const Engine::UI::Text& text) {
    const Engine::UI::Rect r = text.GetComponent<Engine::UI::RectTransform>()->ScreenBounds();
    const int x0 = std::max(0, static_cast<int>(r.x)), y0 = std::max(0, static_cast<int>(r.y));
    const int x1 = std::min(frame.width, static_cast<int>(r.x + r.width));
    const int y1 = std::min(frame.height, static_cast<int>(r.y + r.height));
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 4 || h <= 4) return std::nullopt;
    const Engine::Color ink = text.GetColor();
    std::vector<uint8_t> letters(static_cast<size_t>(w) * h, 0);
    int found = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dr = std::abs(frame.At(x0 + x, y0 + y, 0) - ink.r);
            const float dg = std::abs(frame.At(x0 + x, y0 + y, 1) - ink.g);
            const float db = std::abs(frame.At(x0 + x, y0 + y, 2) - ink.b);
            if (std::max({dr, dg, db}) < 0.06f) letters[y * w + x] = 1, ++found;
        }
    if (found < 30) return std::nullopt;
    const auto near = Dilate(letters, w, h, 2), far = Dilate(letters, w, h, 4);
    const float inkLuminance = Luminance(ink.r, ink.g, ink.b);
    std::vector<float> ring;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (far[y * w + x] && !near[y * w + x])
                ring.push_back(
                    Contrast(inkLuminance, Luminance(frame.At(x0 + x, y0 + y, 0), frame.At(x0 + x, y0 + y, 1),
                                                     frame.At(x0 + x, y0 + y, 2))));
    if (ring.empty()) return std::nullopt;
    std::nth_element(ring.begin(), ring.begin() + ring.size() / 10, ring.end());
    return ring[ring.size() / 10];
}

class ThemeContrast : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        std::string error;
        context_ = Engine::OffscreenContext::Create(error);
        if (!context_) skipReason_ = error;
    }
    static void TearDownTestSuite() {
        Engine::Renderer::Shutdown();
        context_.reset();
    }
    void SetUp() override {
        if (!context_) GTEST_SKIP() << skipReason_;
    }

    // Draws the game's next frame offscreen, its interface over the scene, as a window would.
    static Frame Draw(Testing::HeadlessGame& game, int width, int height) {
        Engine::DrawnFrames::Set(true);
        game.Frame(); // what only drawing reads is built
        if (!Engine::Renderer::IsInitialized()) {
            EXPECT_TRUE(Engine::Renderer::Initialize());
        }
        Engine::RenderTarget target;
        std::string error;
        EXPECT_TRUE(target.Create(width, height, error)) << error;
        const int prepass = Engine::Renderer::AddScenePrepass([] { Engine::UI::UiSystem::Prepare(); });
        const int overlay = Engine::Renderer::AddOverlayPass([] { Engine::UI::UiSystem::Render(); });
        target.Bind();
        Engine::Renderer::RenderFrame(width, height);
        Engine::RenderTarget::Unbind();
        Engine::Renderer::RemoveScenePrepass(prepass);
        Engine::Renderer::RemoveOverlayPass(overlay);
        Frame frame{width, height, target.ReadPixels()};
        target.Release();
        return frame;
    }

    // Every shown text of `view` measured on `frame`; describes those below the floor.
    static std::string Check(const Frame& frame, const char* view, int& measured) {
        std::string bad;
        Engine::GameObject* root = Testing::FindObject(view);
        if (!root || !root->ActiveInHierarchy()) return std::string(view) + " is not shown; ";
        for (auto* text : root->GetComponentsInChildren<Engine::UI::Text>()) {
            if (!text->Enabled() || text->GetText().empty() || text->GetColor().a < 0.9f) continue;
            const auto contrast = TextContrast(frame, *text);
            if (!contrast) continue; // off screen, or too small to find
            ++measured;
            if (*contrast < MinContrast) {
                char line[200];
                std::snprintf(line, sizeof line, "\"%s\" (%s) %.2f:1; ", text->GetText().c_str(),
                              text->GetGameObject()->Name().c_str(), *contrast);
                bad += line;
            }
        }
        return bad;
    }

    static inline std::unique_ptr<Engine::OffscreenContext> context_;
    static inline std::string skipReason_;
};

TEST_P(ThemeContrast, EveryStartScreenAndHudTextReadsOnItsTheme) {
    const int level = GetParam();
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{540, 960}}) {
        RaceAutopilot::Options options;
        options.startScreenWaitFrames = 150; // long enough to look at the start screen
        Testing::HeadlessGame game(level, options, {}, width, height);
        for (int frame = 0; frame < 600 && !(Testing::CurrentStateName() == "PreGame" &&
                                             Tarvio::Race::RaceReporter::FramesInState() > 100);
             ++frame)
            game.Frame();
        ASSERT_EQ(Testing::CurrentStateName(), "PreGame");
        int measured = 0;
        EXPECT_EQ(Check(Draw(game, width, height), "Pre-Game View", measured), "")
            << "start screen, level " << level << " at " << width << "x" << height;
        EXPECT_GE(measured, 3) << "the title, the hint and the start call were measured";
        Engine::DrawnFrames::Set(false);
        for (int frame = 0; frame < 900 && !(Testing::CurrentStateName() == "Gameplay" &&
                                             Tarvio::Race::RaceReporter::FramesInState() > 300);
             ++frame)
            game.Frame();
        ASSERT_EQ(Testing::CurrentStateName(), "Gameplay");
        measured = 0;
        EXPECT_EQ(Check(Draw(game, width, height), "Gameplay HUD View", measured), "")
            << "race HUD, level " << level << " at " << width << "x" << height;
        EXPECT_GE(measured, 3) << "the level, the points, the clock and the laps were measured";
    }
}

INSTANTIATE_TEST_SUITE_P(Authored, ThemeContrast, ::testing::Range(1, Testing::AuthoredLevelCount() + 1),
                         [](const ::testing::TestParamInfo<int>& test) {
                             return "Level" + std::to_string(test.param);
                         });

} // namespace
