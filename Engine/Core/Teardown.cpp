#include "Engine/Core/Teardown.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"

#include <exception>
#include <string>
#include <unordered_set>

namespace Engine {

namespace {
// One failing callback must not stop the rest of the teardown, or its objects would leak.
template <class F> void Guarded(Component* c, const char* phase, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(phase) + " failed: " + e.what(), c);
    }
}

// Children before their parent, as a parent's callbacks may expect its children gone first.
void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
    for (int i = object->ChildCount() - 1; i >= 0; --i)
        CollectSubtree(object->ChildAt(i), out);
    out.push_back(object);
}
} // namespace

void Teardown::Add(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        roots_.emplace_back(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c == c->GetTransform()) {
            Log::Error("A Transform cannot be destroyed on its own; destroy its GameObject",
                       c->GetGameObject());
            return;
        }
        components_.emplace_back(c);
    } else if (auto* scene = dynamic_cast<Scene*>(object)) {
        Add(scene);
    } else {
        others_.push_back(object);
    }
}

void Teardown::Add(Scene* scene) {
    if (scene) scenes_.push_back(scene);
}

std::vector<GameObject*> Teardown::CollectObjects() const {
    std::vector<GameObject*> out;
    std::unordered_set<GameObject*> seen;
    auto addTree = [&](GameObject* root) {
        // A root listed twice, or inside another listed tree, goes once.
        for (GameObject* o = root; o; o = o->ParentObject())
            if (seen.count(o)) return;
        std::vector<GameObject*> tree;
        CollectSubtree(root, tree);
        for (GameObject* o : tree)
            if (seen.insert(o).second) out.push_back(o);
    };
    for (const auto& root : roots_)
        if (GameObject* o = root.Get()) addTree(o);
    for (Scene* scene : scenes_)
        for (GameObject* o : scene->AllObjects())
            if (!o->ParentObject()) addTree(o);
    return out;
}

void Teardown::Run() {
    std::vector<GameObject*> objects;
    // Callbacks may add components to leaving objects or children under them; those go through
    // the same passes, so repeat until every component has been destroyed.
    for (;;) {
        objects = CollectObjects();
        std::vector<Component*> leaving;
        for (GameObject* o : objects) {
            static_cast<Object*>(o)->marked_ = true;
            for (const auto& c : o->Components())
                if (!c->tornDown_) leaving.push_back(c.get());
        }
        for (const auto& lone : components_)
            if (Component* c = lone.Get(); c && !c->tornDown_) leaving.push_back(c);
        if (leaving.empty()) break;

        // Components of leaving objects cannot be enabled again from here on.
        for (Component* c : leaving)
            c->leaving_ = true;
        for (Component* c : leaving)
            Guarded(c, "OnDisable", [c] { c->RunDisable(); });
        for (Component* c : leaving) {
            Guarded(c, "OnDestroy", [c] { c->RunDestroy(); });
            RoutineRunner::StopAll(c);
            Lifecycle::Unregister(c);
            c->tornDown_ = true;
        }
    }

    // Only now is anything freed.
    const std::unordered_set<GameObject*> freed(objects.begin(), objects.end());
    for (const auto& lone : components_)
        if (Component* c = lone.Get(); c && !freed.count(c->GetGameObject())) c->GetGameObject()->Free(c);
    for (GameObject* o : objects)
        o->GetTransform()->DetachFromParent();
    for (GameObject* o : objects)
        o->GetScene()->Release(o).reset();
    for (Object* other : others_)
        other->DestroyNow();
    roots_.clear();
    components_.clear();
    scenes_.clear();
    others_.clear();
}

} // namespace Engine
