/*
 * Builds scene objects and keeps their ownership, component list and active state in step. A scene
 * owns its objects and each object owns its components; the raw pointers handed out own nothing.
 * Activity and scene changes pass down recursively through the children.
 */
#include "Engine/Core/GameObject.h"

#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Teardown.h"

namespace Engine {

GameObject::GameObject(std::string name, Scene* scene) : Object(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Scene* scene) {
    if (!scene) scene = SceneManager::SceneForNewObjects();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject* go = owned.get();
    scene->Adopt(std::move(owned));
    // ChildCount, ChildAt and ParentObject go through transform_, so every object needs its
    // Transform before other code uses it.
    go->transform_ = go->AddComponent<Transform>();
    return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* go = Create(std::move(name), parent ? parent->GetGameObject()->GetScene() : nullptr);
    if (parent) go->transform_->SetParent(parent, false);
    return go;
}

int GameObject::ChildCount() const {
    return transform_->ChildCount();
}
GameObject* GameObject::ChildAt(int index) const {
    return transform_->GetChild(index)->GetGameObject();
}
GameObject* GameObject::ParentObject() const {
    return transform_->Parent() ? transform_->Parent()->GetGameObject() : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The back pointer and the list entry must be in place before RequestAwake, which may run
    // Awake at once, and Awake may look up sibling components.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    ComponentsChanged();
    Lifecycle::Register(c);
    Lifecycle::RequestAwake(c);
}

void GameObject::Free(Component* component) {
    // Erasing the owning pointer deletes the component, so `component` dangles afterwards.
    std::erase_if(components_, [&](const auto& c) { return c.get() == component; });
    ComponentsChanged();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const GameObject* parent = ParentObject();
    // An active child of an inactive parent gets false here but keeps activeSelf_, so it comes
    // back with its parent.
    bool now = activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        if (now) Lifecycle::NoteMayStart();
        // Components are called in order; each child follows after its parent's components.
        const size_t count = components_.size();
        // Hooks may change the list: components they add are left to their own Attach, and the
        // size test covers a list that shrinks.
        for (size_t i = 0; i < count && i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (now) {
                if (Lifecycle::Constructing() && !c->Awoken()) continue; // the scope will wake it
                c->RunAwake();
                c->RunEnable();
            } else {
                c->RunDisable();
                RoutineRunner::StopAll(c);
            }
        }
    }
    // Runs even when this object's state did not change; a child whose flag is already right calls
    // no hooks.
    for (int i = 0; i < ChildCount(); ++i)
        ChildAt(i)->RefreshActiveInHierarchy();
}

void GameObject::MoveToScene(Scene* scene) {
    if (scene == scene_) return;
    if (auto owned = scene_->Release(this)) scene->Adopt(std::move(owned));
    scene_ = scene;
    for (int i = 0; i < ChildCount(); ++i)
        ChildAt(i)->MoveToScene(scene);
}

void GameObject::DestroyNow() {
    Teardown teardown;
    teardown.Add(this);
    teardown.Run();
}

} // namespace Engine
