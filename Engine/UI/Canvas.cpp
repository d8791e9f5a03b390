#include "Engine/UI/Canvas.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {
// Enabled canvases in enabling order, and the same sorted for drawing: the interface is walked
// every frame but its canvases come and go or change their order only now and then.
struct Canvases {
    std::vector<Canvas*> enabled;
    std::vector<Canvas*> sorted;
    bool sortedValid = false;
};

Canvases& State() {
    static Canvases canvases;
    return canvases;
}

std::vector<Canvas*>& EnabledCanvases() {
    State().sortedValid = false; // whoever asks for the list may change it
    return State().enabled;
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
    // SetConstantScaleFactor accepts any number, so zero and negative scales are caught before the
    // division.
    if (s <= 0.f) return Vector2::Zero();
    return {static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s};
}

RectTransform* Canvas::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

const std::vector<Canvas*>& Canvas::ActiveCanvases() {
    Canvases& s = State();
    if (!s.sortedValid) {
        s.sorted = s.enabled;
        std::stable_sort(s.sorted.begin(), s.sorted.end(), [](const Canvas* a, const Canvas* b) {
            return a->sortingOrder_ < b->sortingOrder_;
        });
        s.sortedValid = true;
    }
    return s.sorted;
}

void Canvas::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    State().sortedValid = false;
}

void Canvas::OnEnable() {
    auto& list = EnabledCanvases();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
}

} // namespace Engine::UI
