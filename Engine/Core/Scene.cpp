#include "Engine/Core/Scene.h"

#include "Engine/Core/GameObject.h"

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

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    auto it =
        std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

void Scene::DestroyAllObjects() {
    // Roots take their children with them; repeat until the scene is empty.
    while (!objects_.empty()) {
        GameObject* root = nullptr;
        for (const auto& o : objects_)
            if (!o->GetTransform()->Parent()) {
                root = o.get();
                break;
            }
        if (!root) root = objects_.front().get();
        Object::DestroyImmediate(root);
    }
}

} // namespace Engine
