// Scene objects: a name, a tag, a layer, an active flag, a Transform and any number of
// components. Objects belong to a Scene; destruction is deferred to the end of the frame.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ComponentCast.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/WiringCheck.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

class Component;
class Transform;
class Scene;

class GameObject : public Object {
public:
    // Creates an object in `scene`, or the active scene when none is given.
    static GameObject* Create(std::string name = "GameObject", Scene* scene = nullptr);
    // Creates an object as a child of `parent` (in the parent's scene).
    static GameObject* Create(std::string name, Transform* parent);

    ~GameObject() override;

    Transform* GetTransform() const { return transform_; }
    Scene* GetScene() const { return scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        if constexpr (requires { raw->wiring; })
            raw->missingWiring_ = [](const Component& c) {
                return WiringCheck::Missing(static_cast<const T&>(c).wiring);
            };
        Attach(std::move(component));
        return raw;
    }

    // The first component that is a T and not marked for destruction. Remembered until the
    // object's components change, as the interface walk and many updates ask every frame.
    template <class T> T* GetComponent() const {
        return static_cast<T*>(const_cast<void*>(First<T>().found));
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        ForEachComponent<T>([&](T* t) { out.push_back(t); });
        return out;
    }
    // GetComponents without the list: `f` must not add or remove components.
    template <class T, class F> void ForEachComponent(F&& f) const {
        const Lookup first = First<T>();
        if (!first.found) return;
        f(static_cast<T*>(const_cast<void*>(first.found)));
        for (size_t i = first.index + 1; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (auto* t = ComponentCast<T>(c); t && !c->IsMarkedForDestroy()) f(t);
        }
    }
    // Depth first: this object, then its children in order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its parent, up to the root.
    template <class T> T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    int ChildCount() const;
    GameObject* ChildAt(int index) const;
    GameObject* ParentObject() const;

    // Engine side.
    void RefreshActiveInHierarchy();
    void MoveToScene(Scene* scene);
    // A component was added, marked for destruction or freed: lookups start afresh.
    void ComponentsChanged() {
        lookups_.clear();
        ++componentsVersion_;
    }
    // Changes with every such change, so a component can keep answers of its own about its
    // object's other components.
    uint64_t ComponentsVersion() const { return componentsVersion_; }

protected:
    void DestroyNow() override;

private:
    friend class Scene;
    friend class Teardown;
    GameObject(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Component> component);
    // Frees a component whose teardown has run.
    void Free(Component* component);

    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // GetComponent answers since the components last changed, keyed by the type asked for:
    // the first match (null for none) and its place in `components_`.
    struct Lookup {
        const void* key;
        const void* found;
        size_t index;
    };
    mutable std::vector<Lookup> lookups_;
    uint64_t componentsVersion_ = 1;
    template <class T> Lookup First() const {
        const void* key = &typeid(T);
        for (const Lookup& l : lookups_)
            if (l.key == key) return l;
        Lookup first{key, nullptr, 0};
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (T* t = ComponentCast<T>(c); t && !c->IsMarkedForDestroy()) {
                first.found = t;
                first.index = i;
                break;
            }
        }
        lookups_.push_back(first);
        return first;
    }
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

} // namespace Engine

namespace Engine {

template <class T> T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

inline Transform* Component::GetTransform() const {
    return gameObject_ ? gameObject_->GetTransform() : nullptr;
}

inline bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy() && !IsMarkedForDestroy() &&
           !gameObject_->IsMarkedForDestroy();
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (int i = 0; i < ChildCount(); ++i)
        if (auto* t = ChildAt(i)->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto* t : GetComponents<T>())
        out.push_back(t);
    for (int i = 0; i < ChildCount(); ++i)
        for (auto* t : ChildAt(i)->GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->ParentObject())
        if (auto* c = o->GetComponent<T>()) return c;
    return nullptr;
}

} // namespace Engine

#include "Engine/Core/Transform.h"
