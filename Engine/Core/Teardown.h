// Tears objects down in three passes: every component is disabled, then every one is destroyed,
// and only then is any memory freed. So OnDisable and OnDestroy may still look at the other
// objects leaving with them (a scene unload, the exit, one frame's destructions), and a
// component never reads an object freed earlier in the same teardown.
#pragma once

#include "Engine/Core/Weak.h"

#include <vector>

namespace Engine {

class Component;
class GameObject;
class Object;
class Scene;

class Teardown {
public:
    // A game object brings its children; a component goes alone (never a Transform: that goes
    // with its object); anything else is destroyed after the scene objects.
    void Add(Object* object);
    // Every object of the scene, including those its callbacks create while it goes.
    void Add(Scene* scene);
    void Run();

private:
    std::vector<GameObject*> CollectObjects() const;

    std::vector<Weak<GameObject>> roots_;
    std::vector<Weak<Component>> components_;
    std::vector<Scene*> scenes_;
    std::vector<Object*> others_;
};

} // namespace Engine
