/*
 * Owns the objects of one scene and lends them out as raw pointers. Adopt and Release move
 * ownership in and out, while destruction goes through a Teardown, which takes each object back
 * out with Release once all callbacks have run.
 */
#include "Engine/Core/Scene.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Teardown.h"

#include <algorithm>

namespace Engine {

Scene::Scene(std::string name, int buildIndex) : Object(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    DestroyAllObjects();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->GetTransform()->Parent() && !o->IsMarkedForDestroy()) roots.push_back(o.get());
    return roots;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    objects_.push_back(std::move(object));
}

// Gives up ownership without destroying: the object dies with the returned pointer unless another
// scene adopts it.
std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    auto it =
        std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (const auto& o : objects_)
        all.push_back(o.get());
    return all;
}

void Scene::DestroyAllObjects() {
    Teardown teardown;
    teardown.Add(this);
    teardown.Run();
}

} // namespace Engine
