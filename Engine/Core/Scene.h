// A loaded scene: a named set of game objects that are loaded and unloaded together.
#pragma once

#include "Engine/Core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene : public Object {
public:
    Scene(std::string name, int buildIndex);
    ~Scene() override;

    int BuildIndex() const { return buildIndex_; }
    bool IsLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t ObjectCount() const { return objects_.size(); }
    // Every object, children included, in creation order.
    std::vector<GameObject*> AllObjects() const;

    // Engine side: ownership moves between scenes when objects are re-parented or kept.
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    void SetLoaded(bool loaded) { loaded_ = loaded; }
    // Destroys every object at once (unloading).
    void DestroyAllObjects();

protected:
    void DestroyNow() override { DestroyAllObjects(); }

private:
    int buildIndex_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

} // namespace Engine
