// A clean engine with a 1280x720 window and helpers that build small interfaces: a canvas,
// elements placed by anchors, and images that catch the pointer.
#pragma once

#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiSystem.h"
#include "Tests/Support/EngineFixture.h"

#include <string>

namespace Testing {

class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Screen::SetSize(1280, 720);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::Screen::SetSize(1280, 720);
    }

    Engine::UI::Canvas* MakeCanvas(const std::string& name = "Canvas") {
        return Engine::UI::Canvas::Create(name);
    }

    // An element of `size` whose anchors and pivot are all `anchor`, at `position` from it.
    static Engine::UI::RectTransform* Element(Engine::UI::RectTransform* parent, const std::string& name,
                                              Engine::Vector2 anchor, Engine::Vector2 size,
                                              Engine::Vector2 position = {}) {
        auto* rt = Engine::UI::RectTransform::Create(name, parent);
        rt->SetAnchors(anchor, anchor);
        rt->SetPivot(anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }

    static Engine::UI::Image* AddImage(Engine::UI::RectTransform* rt) {
        return rt->GetGameObject()->AddComponent<Engine::UI::Image>();
    }
};

} // namespace Testing
