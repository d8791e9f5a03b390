/*
 * Keeps a name-to-builder map and turns a name into an object tree by creating the root and
 * running its builder on it. Registering a name again replaces its builder.
 */
#include "Engine/Core/ObjectTemplate.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Log.h"

#include <map>

namespace Engine {

namespace {
std::map<std::string, Templates::Builder>& Builders() {
    static std::map<std::string, Templates::Builder> builders;
    return builders;
}
} // namespace

void Templates::Register(const std::string& name, Builder builder) {
    Builders()[name] = std::move(builder);
}

bool Templates::Exists(const std::string& name) {
    return Builders().count(name) > 0;
}

GameObject* Templates::Instantiate(const std::string& name, Transform* parent) {
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        Log::Error("Object template '" + name + "' is not registered");
        return nullptr;
    }
    ConstructionScope scope;
    GameObject* root = GameObject::Create(name, parent);
    // The builder may instantiate or register other templates, since map insertion keeps this
    // iterator valid, but it must not clear the map while it runs.
    it->second(*root);
    return root;
}

GameObject* Templates::Instantiate(const std::string& name, Vector3 position, Quaternion rotation,
                                   Transform* parent) {
    // The inner call's scope nests in this one, so its closing does not yet release Awake.
    ConstructionScope scope; // placed before Awake runs
    GameObject* root = Instantiate(name, parent);
    if (root) root->GetTransform()->SetPositionAndRotation(position, rotation);
    return root;
}

void Templates::Clear() {
    Builders().clear();
}

} // namespace Engine
