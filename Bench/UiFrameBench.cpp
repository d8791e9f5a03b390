// The interface's share of a frame: laying out and meshing a race HUD (panels, a bar and labels
// whose numbers change every frame), and finding the element under the pointer.
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiFrame.h"
#include "Engine/UI/UiMesh.h"
#include "Engine/UI/UiSystem.h"
#include "Tests/Support/EngineReset.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Engine::UI;

// Twelve rounded panels, each with a label, and a dozen more labels on top.
std::vector<Text*> BuildHud() {
    Canvas* canvas = Canvas::Create("Canvas");
    std::vector<Text*> labels;
    for (int i = 0; i < 24; ++i) {
        auto* rt = RectTransform::Create("Element", canvas->GetRectTransform());
        rt->SetAnchors({(i % 6) / 6.f, (i / 6) / 4.f}, {(i % 6) / 6.f, (i / 6) / 4.f});
        rt->SetPivot({0.f, 0.f});
        rt->SetSizeDelta({200.f, 80.f});
        if (i < 12) {
            auto* image = rt->GetGameObject()->AddComponent<Image>();
            image->SetSprite(Sprites::RoundedRect(24));
            image->SetType(ImageType::Sliced);
        }
        auto* text = rt->GetGameObject()->AddComponent<Text>();
        text->SetFontSize(48.f);
        labels.push_back(text);
    }
    return labels;
}

void BM_HudFrameBuild(benchmark::State& state) {
    Testing::ResetEngine();
    auto labels = BuildHud();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i]->SetText(i % 2 ? "LAP " + std::to_string(frame % 3)
                                     : "<size=60%>00:</size>" + std::to_string(frame % 60));
        benchmark::DoNotOptimize(UiSystem::BuildFrame().Vertices().data());
    }
    Testing::ResetEngine();
}
BENCHMARK(BM_HudFrameBuild)->Unit(benchmark::kMicrosecond);

void BM_PointerRaycast(benchmark::State& state) {
    Testing::ResetEngine();
    BuildHud();
    for (auto _ : state) {
        const auto elements = UiFrame::Collect();
        benchmark::DoNotOptimize(UiFrame::Raycast(elements, {640.f, 360.f}));
    }
    Testing::ResetEngine();
}
BENCHMARK(BM_PointerRaycast)->Unit(benchmark::kMicrosecond);

} // namespace
