// Object templates: named builders that make a ready object tree under a parent, the way an
// authored template is instantiated. Awake runs once the whole tree is built.
#pragma once

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

#include <functional>
#include <string>

namespace Engine {

class GameObject;
class Transform;

class Templates {
public:
    // The builder fills `root`, which is already placed under the requested parent.
    using Builder = std::function<void(GameObject& root)>;

    static void Register(const std::string& name, Builder builder);
    static bool Exists(const std::string& name);
    // Null (with an error logged) for an unknown name.
    static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
    static GameObject* Instantiate(const std::string& name, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    static void Clear();
};

// A field that refers to a template by name.
struct ObjectTemplate {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    GameObject* Instantiate(Transform* parent = nullptr) const {
        return Templates::Instantiate(name, parent);
    }
    GameObject* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const {
        return Templates::Instantiate(name, position, rotation, parent);
    }
    bool operator==(const ObjectTemplate&) const = default;
};

} // namespace Engine
