#include "Engine/UI/Canvas.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
} // namespace

Canvas* Canvas::Create(std::string name, Scene* scene) {
    GameObject* go = GameObject::Create(std::move(name), scene);
    go->AddComponent<RectTransform>();
    return go->AddComponent<Canvas>();
}

Canvas::~Canvas() {
    std::erase(EnabledCanvases(), this);
}

float Canvas::ScaleFactor() const {
    const float w = static_cast<float>(std::max(Screen::Width(), 1));
    const float h = static_cast<float>(std::max(Screen::Height(), 1));
    if (referenceResolution_.x <= 0.f || referenceResolution_.y <= 0.f) return 1.f;
    // Blending in log space keeps a 2x wider window and a 2x taller one symmetric.
    const float logW = std::log2(w / referenceResolution_.x);
    const float logH = std::log2(h / referenceResolution_.y);
    return std::exp2(logW + (logH - logW) * match_);
}

Vector2 Canvas::SizeAtScale(float s) const {
    if (s <= 0.f) return Vector2::Zero();
    return {static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s};
}

RectTransform* Canvas::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> out = EnabledCanvases();
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
    return out;
}

void Canvas::OnEnable() {
    auto& list = EnabledCanvases();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
}

} // namespace Engine::UI
